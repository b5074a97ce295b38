#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/widgets/UiCountdown.h"
#include "game/ui/menus/MorvikMenu.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{
class CSlider;
}

namespace OrvaneEngine
{
class CUiComponentText;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CHeadshotManiaFakeEvent;
class CMonoPanel;
class CMorvikCountdown;
class CTextDotsAnimator;
class CUiBuyButton;
class CUserFakeEvents;
class ILocalTime;

/// The wait between two headshot events: a matchmaking queue that counts the player's place down to the next event.
/// The player may jump the rest of the queue for gold, whose price falls with the time left, or for a rewarded
/// advert. Offline it only says that the queue cannot be followed. When the queue runs out while the menu is open,
/// the event menu takes its place.
class CHeadshotQueueMenu final : public CMorvikMenu<CHeadshotQueueMenu>, private OrvaneEngine::ICurrentTimeProvider
{
public:
    /// The highlight of the numbers.
    static constexpr const char* TextColor = "#fee601";
    static constexpr float ShowFadeDuration = 0.36f;
    static constexpr float ShowScaleDuration = 0.32f;
    static constexpr float HiddenScale = 0.1f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CConnectionStatusProvider& connectionStatus, CUserFakeEvents& fakeEvents,
                ILocalTime& localTime, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::HeadshotQueueMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Gold to jump the rest of the queue: the share of the queue left of the full price, at least 1.
    int GetHardCurrencySkipPriceValue() const;
    /// How far the player has come in the queue, 0 to 1 in steps of a thousandth. A queue that starts at place 0 is
    /// already done: full.
    static float QueueProgress(int initialPosition, int position);
    /// Whether the event still waits in the queue, so that a skip has something to skip.
    bool IsInQueue() const;

    CUiBuyButton& HardCurrencySkipButton() const;
    CUiBuyButton& AdSkipButton() const;
    Platform::CSlider& ProgressSlider() const;
    OrvaneEngine::CUiComponentText& QueuePositionText() const;
    CMorvikCountdown& Countdown() const;

private:
    std::int64_t GetTimestampInMs() const override;

    void InitializeSkipButtons();
    void UpdateDisplayTimer();
    void UpdatePlayerPosition();
    void PrepareItemsForAnimation();
    Platform::CTask<> PlayShowAnimation();
    void UpdateSkipButtons();
    std::string UpdateCountdownText();
    std::string GetFormatTime() const;
    std::int64_t GetTargetTime() const;
    bool IsOnline() const;
    void SkipQueue();
    void OnQueueTimerExpired();
    void OnConnectionStatusRefresh();
    void OnEventRefresh();
    CHeadshotManiaFakeEvent& Event() const;
    std::string Translate(const std::string& key) const;

    Platform::CRef<CMonoPanel> _tablePanel;
    Platform::CRef<CTextDotsAnimator> _searchingForPlayersTextAnimator;
    Platform::CRef<OrvaneEngine::CUiComponentText> _queuePositionText;
    Platform::CRef<Platform::CObject> _countdownWrapper;
    Platform::CRef<Platform::CObject> _countdownNoInternetWrapper;
    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<Platform::CSlider> _progressSlider;
    Platform::CRef<CUiBuyButton> _hardCurrencySkipButton;
    Platform::CRef<CUiBuyButton> _adSkipButton;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<ILocalTime> _localTime;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    const OrvaneEngine::IOrvaneTimeSpanProvider* _timeFormat = nullptr;
    /// The gold price last given to the skip button, so that a steady price does not make a new purchase each frame.
    int _shownHardCurrencyPrice = 0;
    /// The opening's queue ran out or was skipped: the hand-over to the next event is made once.
    bool _queueLeft = false;
    /// The event stood in the queue when the menu opened, so its leaving the queue hands over to the event menu.
    bool _openedInQueue = false;
    /// Whether the table shows the online or the no-connection variant.
    bool _shownOnline = false;

    AUTHORED_FIELDS_EXTEND(CHeadshotQueueMenu, CMorvikMenuCore, _tablePanel, _searchingForPlayersTextAnimator, _queuePositionText,
                           _countdownWrapper, _countdownNoInternetWrapper, _countdown, _progressSlider, _hardCurrencySkipButton,
                           _adSkipButton)
};

} // namespace Morvik
