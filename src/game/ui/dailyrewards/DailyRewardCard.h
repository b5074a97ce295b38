#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CUserDailyReward;

/// One day of the daily-rewards calendar: its day number (or "tomorrow" on the day after the waiting one), its reward
/// as a currency card or a rifle's picture, a tick once claimed, and a glowing outline on the day that waits.
class CDailyRewardCard final : public Platform::CComponent
{
public:
    static constexpr float HiddenScale = 0.2f;
    static constexpr float AppearDuration = 0.2f;
    static constexpr float GlowAlpha = 0.2f;
    static constexpr float GlowDuration = 0.8f;
    static constexpr float PulseScale = 1.06f;
    static constexpr float PulseDuration = 0.4f;

    void Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::ITranslation& translation);

    /// Paints the day from its entry; the glow flag is cleared, to be set again by the menu for the waiting day.
    void Repaint(std::shared_ptr<CUserDailyReward> data);
    void SetAsClaimed();
    /// Whether the outline glows once the card has appeared (at once when it already shows).
    void SetActiveGlow(bool active);
    /// Fades and scales the card in after the delay; a cancellation snaps it fully shown.
    Platform::CTask<> PlayShowAnimation(float delay, Platform::CCancellationToken token);
    void HideImmediate();
    void PlayPulseCard();
    void StopPulseCard();
    /// Sets or clears the mark of tomorrow's reward and repaints the header by it.
    void MarkAsTomorrowReward(bool isTomorrow);
    void RepaintTomorrowVisual();

    /// The configured rifle a reward names, or null: no tag, or a tag naming no weapon of the table.
    static const ServerData::CWeaponConfig* RewardWeapon(const ServerData::CWeaponsConfigBase& weapons,
                                                         const std::shared_ptr<ServerData::IValueEntity>& reward);

    const std::shared_ptr<CUserDailyReward>& Data() const { return _data; }
    bool IsTomorrowReward() const { return _isTomorrowReward; }
    bool IsActiveGlow() const { return _isActiveGlow; }
    bool IsGlowing() const { return _outlineGlow->ActiveSelf(); }
    bool IsPulsing() const { return _pulse.IsActive(); }
    Platform::CRectTransform& CardTransform() const { return *_cardTransform; }
    CEntityCurrencyReward& CurrencyReward() const { return *_currencyReward; }
    OrvaneEngine::CUiComponentImage& WeaponImage() const { return *_weaponImage; }
    Platform::CCanvasGroup& ViewContent() const { return *_viewContent; }
    /// Where the reward's particles or the rifle's flight start: the picture it shows.
    Platform::CRectTransform& RewardRect() const;

private:
    void RepaintReward();
    void RepaintClaimedColors(bool claimed);
    void ShowGlowNow(bool shown);

    Platform::CRef<Platform::CRectTransform> _cardTransform;
    Platform::CRef<OrvaneEngine::CUiComponentText> _dayText;
    Platform::CRef<CEntityCurrencyReward> _currencyReward;
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _background;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _headerImage;
    Platform::CRef<Platform::CObject> _tomorrowHeader;
    Platform::COptionalRef<Platform::CObject> _customBackground;
    Platform::CRef<Platform::CObject> _outlineGlow;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _outlineImage;
    Platform::CRef<Platform::CObject> _tickIcon;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::CRef<Platform::CCanvasGroup> _viewContent;
    Platform::SColor _normalHeaderColor;
    Platform::SColor _claimedHeaderColor;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<CUserDailyReward> _data;
    Platform::CTween _pulse;
    Platform::CTween _outline;
    Platform::CTween _appearFade;
    Platform::CTween _appearScale;
    bool _isActiveGlow = false;
    bool _isTomorrowReward = false;

    AUTHORED_FIELDS(CDailyRewardCard, _cardTransform, _dayText, _currencyReward, _background, _headerImage, _tomorrowHeader,
                    _customBackground, _outlineGlow, _outlineImage, _tickIcon, _weaponImage, _viewContent, _normalHeaderColor,
                    _claimedHeaderColor)
};

} // namespace Morvik
