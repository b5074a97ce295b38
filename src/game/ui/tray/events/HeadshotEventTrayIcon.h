#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiCountdown.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"
#include "game/ui/widgets/AdvertAwareComponent.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CUserFakeEvents;
class ILocalTime;
class IRemoteConfig;

/// The headshot event's icon in the map's tray column: hidden until the event is the player's, then a skull with the
/// player's headshot count and the time to the event's next stage, or a plain text while it waits. Headshots won in
/// a mission roll the count up on the return to the map, with a spark per step and a hop of the skull. Its badge counts
/// the milestones waiting to be claimed; a tap opens the event, or its queue while the next one is being found.
class CHeadshotEventTrayIcon final : public CAdvertAwareComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* NoInternetTextTranslationKey = "Mission.Bonus.NoInternet";
    static constexpr const char* FinishedTextTranslationKey = "FakeEvent.Finish";
    static constexpr const char* ReadyTextTranslationKey = "General.Ready";
    /// The pause before the count starts rolling, so that the player's eye is back on the map.
    static constexpr float CountDelay = 0.3f;

    void Inject(CConnectionStatusProvider& connectionProvider, CUserFakeEvents& fakeEvents, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::ICtsProvider& ctsProvider, ILocalTime& localTime, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    EHeadshotManiaEventState CurrentState() const { return _currentState; }
    int LastSeenCount() const { return _lastSeenCountHeadshots; }
    bool IsShown() const;
    /// The badge the main menu's HUD made for the icon; none outside that HUD.
    CUiMarker* Marker() const { return _marker ? _marker.Get() : nullptr; }
    /// The claimable milestones the badge counts: only while the event runs in the layout that has them.
    int ClaimableRewardsCount() const;

private:
    /// The device clock, which runs the event, as the countdown reads a clock.
    class CDeviceClock final : public OrvaneEngine::ICurrentTimeProvider
    {
    public:
        explicit CDeviceClock(const ILocalTime& localTime) : _localTime(localTime) {}
        std::int64_t GetTimestampInMs() const override;

    private:
        const ILocalTime& _localTime;
    };

    void SetState(EHeadshotManiaEventState state);
    void SetStateFromEvent();
    bool IsTutorialCompleted() const;
    void ShowIcon(bool shown);
    void ShowReadyStatus();
    void ShowCounter();
    void ShowText();
    void WriteHeadshotCount();
    void RefreshTimeCounter();
    void OnEventEnd();
    std::string NoInternetText() const;
    std::string Localized(const char* key) const;
    void WriteStaticText();
    void RefreshMarker();
    void OnKillsChanged(int currentKills);
    void TryPlayCountAnimation();
    /// An advert that ended, watched or not, lets the count it held back run now.
    void OnAdOver() override;
    Platform::CTask<> PlayCountAnimation(int from, int to);
    void OnClick();
    int PlayerHeadshotCount() const;

    float _valueDuration = 0.5f;
    Platform::CRef<OrvaneEngine::CUiButton> _headshotEventButton;
    Platform::CRef<Platform::CObject> _headshotCounter;
    Platform::CRef<Platform::CObject> _trayIconText;
    Platform::CRef<CMorvikCountdown> _eventTimer;
    Platform::CRef<OrvaneEngine::CUiComponentText> _eventTimerText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headshotCounterText;
    Platform::CRef<Platform::CCanvasGroup> _holder;
    /// A hidden icon gives its place in the column to the icons below it.
    Platform::CRef<Platform::CLayoutElement> _layoutElement;
    Platform::CRef<CJumpRectComponent> _skullJumper;
    Platform::CRef<Platform::CUiParticleEmitter> _collectKillsParticle;
    Platform::CRef<CHitCurrencyParticlesManager> _particlesManager;
    Platform::CRef<Platform::CRectTransform> _markersHolder;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionProvider;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<ILocalTime> _localTime;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    std::unique_ptr<CDeviceClock> _deviceClock;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;
    /// Borrowed from the HUD, which keeps it and gives it back.
    Platform::CRef<CUiMarker> _marker;
    EHeadshotManiaEventState _currentState = EHeadshotManiaEventState::NotInitialized;
    std::function<std::optional<std::string>()> _getStaticTimerText;
    int _lastSeenCountHeadshots = 0;
    bool _isCountChanged = false;
    bool _isEndCallbackPending = false;
    bool _isReadyStatus = false;

    AUTHORED_FIELDS(CHeadshotEventTrayIcon, _valueDuration, _headshotEventButton, _headshotCounter, _trayIconText, _eventTimer,
                    _eventTimerText, _headshotCounterText, _holder, _layoutElement, _skullJumper, _collectKillsParticle, _particlesManager,
                    _markersHolder)
};

} // namespace Morvik
