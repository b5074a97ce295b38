#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class ICrashlytics;
class IEventBus;
class ILogger;
} // namespace OrvaneEngine

namespace Morvik
{

class IGameModeManager;
struct CGameModeActivatedSignal;
struct CGameModeLoadStartedSignal;

/// Turns the platform's pause, focus and quit callbacks into the game's pause, resume and quit signals. Pause and
/// resume are dropped while a game mode loads; the quit signal always goes, with the current game mode. Every change
/// of focus also goes on the crash trail, once crash reporting has started.
class CApplicationLifecycleHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ILogger& logger, IGameModeManager& gameModeManager,
                OrvaneEngine::ICrashlytics& crashlytics);
    void Initialize() override;

protected:
    /// Pausing sends the pause signal; unpausing sends nothing.
    void OnApplicationPause(bool paused) override;
    /// Gaining focus sends the resume signal; losing it sends nothing.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void OnLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnActivated(const CGameModeActivatedSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ILogger> _logger;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::ICrashlytics> _crashlytics;
    bool _isLoading = false;
};

} // namespace Morvik
