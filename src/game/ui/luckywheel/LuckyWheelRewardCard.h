#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "data/features/luckywheels/LuckyWheelConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CTweener;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
class CSprite;
class CUiParticleEmitter;
} // namespace Platform

namespace ServerData
{
enum class EPerkId : int;
enum class EValueEntity : int;
enum class EWeaponStatId : int;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CUiEntityVisual;
class CUser;
class IRemoteConfig;
class IUnlockConditionManager;

/// The pictures of a card that shows a given number of bonuses: one icon (with its background, shown for the damage
/// bonus alone) and one perk-extension tab for each bonus.
struct SLuckyWheelWeaponBonusLayout
{
    Platform::CRef<Platform::CObject> Holder;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> IconBg;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> Icons;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> PerkExtendTimeTabs;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentText>> PerkExtendTimeTexts;

    /// The bonuses this layout has room for: the shortest of its lists.
    std::size_t Capacity() const;

    AUTHORED_FIELDS(SLuckyWheelWeaponBonusLayout, Holder, IconBg, Icons, PerkExtendTimeTabs, PerkExtendTimeTexts)
};

/// An icon drawn for one bonus in place of its weapon stat's.
struct SLuckyWheelCustomBonusIcon
{
    ServerData::EBonusValueId _bonus = ServerData::EBonusValueId::None;
    std::string _sprite;

    AUTHORED_FIELDS(SLuckyWheelCustomBonusIcon, _bonus, _sprite)
};

/// One segment's prize beside the lucky wheel: a currency amount, or up to three weapon and perk bonuses with their
/// icons and texts. It glows while the pointer is on it, pulses when it has won, and books its prize when claimed.
class CLuckyWheelRewardCard final : public Platform::CComponent
{
public:
    static constexpr int MaxBonuses = 3;

    void Inject(const CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus,
                CUser& user, IRemoteConfig& remoteConfig, IUnlockConditionManager& unlockConditionManager);

    /// Paints the prize of segment index.
    void Repaint(const ServerData::CLuckyWheelPrize& rewards, int index);
    void SetActiveGlow(bool active);
    /// The won card's call for attention while the claim choice waits.
    void PulseCard(bool enabled);
    void PlayRewardParticle();
    /// Sets the card's words (the amount, the bonus name, the perk-time tabs) to that world rotation, the wheel's
    /// own level, so that none of them reads upside down or sideways wherever the turning wheel holds the card; the
    /// icons turn with their segment. The amount and the bonus name also move out from the hub the nearer the card
    /// stands to the wheel's upright, where two neighbours' level words lie side by side.
    void KeepLabelsLevel(Platform::quat level);
    /// How far, in the card's units, an upright card's amount and bonus name stand further out than a card on its
    /// side: enough that the words of two neighbours on the wheel's upper or lower half keep apart, short of the
    /// icons at the rim.
    static constexpr float UprightLabelShift = 40.0f;
    /// The same bonuses by id, in the same order.
    bool HasBonuses(const ServerData::CLuckyWheelPrize& rewards) const;
    /// Books the prize: extends or boosts a running perk, grants a lone count bonus, else adds the bonus for the
    /// coming mission.
    void ClaimReward(bool isPremiumLuckyWheelReward);

    int Index() const { return _index; }
    const ServerData::CLuckyWheelPrize& Rewards() const { return _rewards; }

    static bool IsCurrencyBonus(ServerData::EBonusValueId id);
    static bool IsPerkBonusForExtend(ServerData::EBonusValueId id);
    static bool IsPerkBonusForBonus(ServerData::EBonusValueId id);
    static bool IsWeaponDamageBonus(ServerData::EBonusValueId id);
    static ServerData::EValueEntity ConvertBonusToEntity(ServerData::EBonusValueId id);
    static ServerData::EPerkId ConvertBonusToPerk(ServerData::EBonusValueId id);
    static ServerData::EWeaponStatId ConvertBonusToWeaponStat(ServerData::EBonusValueId id);
    /// Minutes as the perk tabs write them: "5min", "30sec", "1h 1m", "2hours".
    static std::string FormatDuration(float minutes);

    /// The card's text for a prize; rewardsPercent is the remote share of a cash bonus that is paid out.
    static std::string GetBonusDescription(const ServerData::CLuckyWheelPrize& rewards, const OrvaneEngine::ITranslation& translation,
                                           int rewardsPercent);
    std::shared_ptr<const Platform::CSprite> GetBonusIcon(ServerData::EBonusValueId id) const;
    std::shared_ptr<const Platform::CSprite> GetWeaponStatIcon(ServerData::EWeaponStatId id) const;

private:
    const SLuckyWheelWeaponBonusLayout* LayoutFor(std::size_t count) const;
    void HideLayouts();
    void PaintCurrency();
    void PaintWeaponBonuses();
    void PaintPerkTabs(const SLuckyWheelWeaponBonusLayout& layout);
    std::string PerkExtensionText(ServerData::EPerkId perk) const;
    bool WasPerkActive(ServerData::EPerkId perk) const;
    void ScaleShownHolder();
    Platform::CObject& ShownHolder() const;

    Platform::CRef<Platform::CObject> _currencyHolder;
    Platform::CRef<OrvaneEngine::CUiComponentText> _currencyBonusText;
    Platform::CRef<CUiEntityVisual> _currencyVisual;
    Platform::CRef<Platform::CObject> _weaponBonusHolder;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponBonusText;
    SLuckyWheelWeaponBonusLayout _weaponOneLayout;
    SLuckyWheelWeaponBonusLayout _weaponTwoLayout;
    SLuckyWheelWeaponBonusLayout _weaponThreeLayout;
    Platform::CRef<Platform::CObject> _selectedGlow;
    std::vector<SLuckyWheelCustomBonusIcon> _customBonusIcons;
    Platform::COptionalRef<OrvaneEngine::CTweener> _tweener;
    Platform::COptionalRef<Platform::CUiParticleEmitter> _rewardParticle;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;

    /// The amount's and the bonus name's authored heights on the card, from which the upright shift is measured.
    std::optional<float> _currencyTextBaseY;
    std::optional<float> _weaponTextBaseY;
    ServerData::CLuckyWheelPrize _rewards;
    int _index = 0;
    Platform::CTween _claimScale;

    AUTHORED_FIELDS(CLuckyWheelRewardCard, _currencyHolder, _currencyBonusText, _currencyVisual, _weaponBonusHolder, _weaponBonusText,
                    _weaponOneLayout, _weaponTwoLayout, _weaponThreeLayout, _selectedGlow, _customBonusIcons, _tweener, _rewardParticle)
};

} // namespace Morvik
