#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/dailyrewards/DailyRewardCard.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/particles/WeaponParticleElement.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CUserDailyRewards;
class CUserWeapons;
class IServerTime;
class ITutorialRectsProvider;

/// The seven-day calendar of daily rewards over the main menu: the day cards appear one after the other, the day that
/// waits glows and the one after it says "tomorrow". Claim books the waiting day and sends its reward flying, a
/// currency to the top bar or a rifle to the armory tab; then the footer counts down to the server's midnight. The
/// calendar closes by flying into its tray icon.
class CDailyRewardsMenu final : public CMorvikMenu<CDailyRewardsMenu>
{
public:
    static constexpr float TableFadeDuration = 0.3f;
    static constexpr float TableScaleDuration = 0.32f;
    static constexpr float TableStartScale = 0.1f;
    static constexpr float CardDelayStart = 0.1f;
    static constexpr float CardDelayStep = 0.1f;
    static constexpr float PulseDelay = 0.1f;
    static constexpr float TrayFadeAlpha = 0.5f;
    static constexpr float TrayFadeDelay = 0.15f;
    static constexpr float TrayFadeDuration = 0.15f;
    static constexpr float TrayFlightDuration = 0.3f;
    static constexpr const char* NextGiftColor = "#81bdff";

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUserDailyRewards& dailyRewards, IServerTime& serverTime,
                OrvaneEngine::ITranslation& translation, ITutorialRectsProvider& tutorialRects,
                const ServerData::CWeaponsConfigBase& weaponsConfig, const CUserWeapons& userWeapons);

    EMenuId MenuId() const override { return EMenuId::DailyRewardsMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The claim button: books the waiting day once and sends its reward; offline it only says so.
    void TryClaimReward();
    /// The close button, and the background once nothing waits: the table flies into the tray icon, then the menu
    /// closes.
    void CloseToTray();

    const std::vector<Platform::CRef<CDailyRewardCard>>& Cards() const { return _cardRewards; }
    /// The card a claim applies to; null while nothing waits.
    CDailyRewardCard* TargetCard() const { return _targetDailyRewardCard.Get(); }
    /// The first card marked as tomorrow's, or null.
    CDailyRewardCard* TomorrowCard() const;
    bool BackgroundClosesMenu() const { return _backgroundClosesMenu; }
    CMorvikCountdown& Countdown() const { return *_countdown; }
    OrvaneEngine::CUiButton& ClaimButton() const { return *_claimButton; }
    CWeaponParticleElement& WeaponParticle() const { return *_weaponParticleElement; }
    Platform::CCanvasGroup& TableContent() const { return *_tableContent; }
    std::string TimeText() const;

protected:
    /// A calendar left open over the server's midnight (or while the clock jumps) offers the next day.
    void Update() override;

private:
    void RepaintRewards();
    void RefreshCurrentRewardCard();
    void RepaintFooter();
    void SetCountdownOn(bool on);
    void PrepareItemsForAnimation();
    Platform::CTask<> PlayShowAnimation(Platform::CCancellationToken token);
    Platform::CTask<> FlyToTray(Platform::CCancellationToken token);
    void StartTomorrowPulse();
    void BookReward(CDailyRewardCard& card);
    Platform::CTransform& TableTransform() const;

    Platform::CRef<Platform::CCanvasGroup> _tableContent;
    std::vector<Platform::CRef<CDailyRewardCard>> _cardRewards;
    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<OrvaneEngine::CTweener> _claimButtonTweener;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::CRef<CWeaponParticleElement> _weaponParticleElement;
    std::shared_ptr<OrvaneEngine::CAudioClip> _claimAudioClip;

    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audio;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRects;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<const CUserWeapons> _userWeapons;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormat;
    Platform::CRef<CDailyRewardCard> _targetDailyRewardCard;
    Platform::vec3 _tablePosition{0};
    Platform::vec3 _tableScale{1};
    bool _backgroundClosesMenu = false;
    /// The server day the cards were painted for.
    std::int64_t _paintedDay = 0;
    Platform::CTask<> _showAnimation;
    Platform::CTask<> _closeAnimation;

    AUTHORED_FIELDS_EXTEND(CDailyRewardsMenu, CMorvikMenuCore, _tableContent, _cardRewards, _countdown, _claimButtonTweener, _claimButton,
                           _closeButton, _weaponParticleElement, _claimAudioClip)
};

} // namespace Morvik
