#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/menus/IMenuPart.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
enum class EBonusValueId : int;
enum class EPerkId : int;
} // namespace ServerData

namespace Morvik
{

class CChestRoomRewardIconProvider;

/// The panel at the top of the chest room that shows, for the whole visit, what the last chest holds: the rifle with
/// the perk it carries, an avatar with its label, or a currency amount.
class CChestRoomBestPrize final : public Platform::CComponent
{
public:
    void Inject(CChestRoomRewardIconProvider& rewardIconProvider, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::ITranslation& translation);

    void Repaint(const std::shared_ptr<ServerData::IValueEntity>& prize);

    /// The perk a rifle prize carries: its first bonus's, when that bonus is a perk; else None.
    ServerData::EPerkId ResolveBonusPerkId(const std::shared_ptr<ServerData::IValueEntity>& prize) const;
    static ServerData::EPerkId MapBonusValueToPerkId(ServerData::EBonusValueId bonus);

private:
    void RepaintPrizeSprite(const std::shared_ptr<ServerData::IValueEntity>& prize);
    void RepaintBonusesTab(const std::shared_ptr<ServerData::IValueEntity>& prize);
    void RepaintAvatarTab(const std::shared_ptr<ServerData::IValueEntity>& prize);
    void RepaintCurrencyTab(const std::shared_ptr<ServerData::IValueEntity>& prize);

    Platform::CRef<Platform::CUiImage> _currencyRewardImage;
    Platform::CRef<Platform::CUiImage> _weaponRewardImage;
    Platform::CRef<Platform::CUiImage> _avatarRewardImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _bonusText;
    Platform::CRef<Platform::CObject> _bonusesTab;
    Platform::CRef<Platform::CObject> _avatarTab;
    Platform::CRef<Platform::CObject> _currencyTab;
    Platform::CRef<OrvaneEngine::CUiComponentText> _currencyCountText;

    Platform::CServiceRef<CChestRoomRewardIconProvider> _rewardIconProvider;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS(CChestRoomBestPrize, _currencyRewardImage, _weaponRewardImage, _avatarRewardImage, _bonusText, _bonusesTab, _avatarTab,
                    _currencyTab, _currencyCountText)
};

/// Keeps the best-prize panel's idle motion running while the chest room is open.
class CChestRoomBestPrizeAnimator final : public Platform::CComponent,
                                          public OrvaneEngine::IMenuOpenStart,
                                          public OrvaneEngine::IMenuCloseEnd
{
public:
    void OnMenuOpenStart() override { Play(); }
    void OnMenuCloseEnd() override { Stop(); }
    void Play();
    void Stop();

private:
    Platform::CRef<OrvaneEngine::CTweener> _tweener;

    AUTHORED_FIELDS(CChestRoomBestPrizeAnimator, _tweener)
};

} // namespace Morvik
