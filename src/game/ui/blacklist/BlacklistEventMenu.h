#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class CUiButton;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CBlacklistEventMenuAnimator;
class CConnectionStatusProvider;
class CMorvikCountdown;
class CUser;
class CWeaponGotoArmoryButton;
class IServerTime;
struct CConnectionStatusChangedSignal;
struct CLiveEventsStateChangedSignal;

/// The blacklist event's screen, over everything: the time left until the event ends (or that the game is offline),
/// the reward track with its main reward, and the event's side contracts. Both the main reward's button and the
/// event rifle's button open the reward dialog. With no blacklist event left to show, the menu closes.
class CBlacklistEventMenu final : public CMorvikMenu<CBlacklistEventMenu>
{
public:
    static constexpr const char* NoInternetTextTranslationKey = "Mission.Bonus.NoInternet";
    /// In place of the time once the event has run out, through its last days of claims.
    static constexpr const char* FinishedTextTranslationKey = "Generic.EventFinished";

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CConnectionStatusProvider& connectionStatus, OrvaneEngine::ITranslation& translation,
                IServerTime& serverTime, CUser& user);

    EMenuId MenuId() const override { return EMenuId::BlacklistEventMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    void OnMainRewardDialogButtonClicked();
    /// The header: the time left by the server's clock (once it has run out, that the event is finished), or that the
    /// game is offline; with no blacklist event to count down to, the countdown stays off and the menu closes.
    void RefreshHeaderTimer();
    std::string GetTimeText() const;
    std::string GetNoInternetText() const;

    CMorvikCountdown& Countdown() const;
    CBlacklistEventMenuAnimator& Animator() const;
    OrvaneEngine::CUiButton& MainRewardDialogButton() const;
    CWeaponGotoArmoryButton& GotoArmouryButton() const;

private:
    void RefreshHeaderTimer(bool online);
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal);

    Platform::CRef<OrvaneEngine::CUiButton> _mainRewardDialogButton;
    Platform::CRef<CWeaponGotoArmoryButton> _gotoArmouryButton;
    Platform::CRef<CMorvikCountdown> _countdownTimer;
    Platform::CRef<CBlacklistEventMenuAnimator> _menuAnimator;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<CUser> _user;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeSpanProvider;

    AUTHORED_FIELDS_EXTEND(CBlacklistEventMenu, CMorvikMenuCore, _mainRewardDialogButton, _gotoArmouryButton, _countdownTimer,
                           _menuAnimator)
};

} // namespace Morvik
