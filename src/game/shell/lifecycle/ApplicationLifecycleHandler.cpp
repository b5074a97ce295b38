/*
 * Filters platform callbacks through one flag, _isLoading, which the game mode signals switch on
 * at load start and off at activation. The callbacks test _eventBus first because they tolerate
 * being called before Inject.
 */
#include "game/shell/lifecycle/ApplicationLifecycleHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/logging/LoggerExtensions.h"
#include "engine/services/Crashlytics.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

void CApplicationLifecycleHandler::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ILogger& logger,
                                          IGameModeManager& gameModeManager, OrvaneEngine::ICrashlytics& crashlytics)
{
    _eventBus = &eventBus;
    _logger = &logger;
    _gameModeManager = &gameModeManager;
    _crashlytics = &crashlytics;
}

// Needs Inject to have run; until these subscriptions exist, _isLoading stays false and nothing is
// held back.
void CApplicationLifecycleHandler::Initialize()
{
    _eventBus->Subscribe(this, &CApplicationLifecycleHandler::OnLoadStarted);
    _eventBus->Subscribe(this, &CApplicationLifecycleHandler::OnActivated);
}

void CApplicationLifecycleHandler::OnLoadStarted(const CGameModeLoadStartedSignal&)
{
    _isLoading = true;
}

void CApplicationLifecycleHandler::OnActivated(const CGameModeActivatedSignal&)
{
    _isLoading = false;
}

void CApplicationLifecycleHandler::OnApplicationPause(bool paused)
{
    // A pause dropped here is not kept: when the load ends, OnActivated only clears the flag and
    // sends no late signal.
    if (!paused || _isLoading || !_eventBus)
    {
        return;
    }
    OrvaneEngine::Logger::LogInfo(*_logger, "[CApplicationLifecycleHandler] Dispatching CApplicationPauseSignal.");
    _eventBus->Send(CApplicationPauseSignal());
}

void CApplicationLifecycleHandler::OnApplicationFocus(bool focused)
{
    // Logged ahead of the filter below, so focus changes during a load are recorded too.
    if (_crashlytics)
    {
        _crashlytics->Log(focused ? "Application focus: True" : "Application focus: False");
    }
    if (!focused || _isLoading || !_eventBus)
    {
        return;
    }
    OrvaneEngine::Logger::LogInfo(*_logger, "[CApplicationLifecycleHandler] Dispatching CApplicationResumeSignal.");
    _eventBus->Send(CApplicationResumeSignal());
}

void CApplicationLifecycleHandler::OnApplicationQuit()
{
    // Loading is not tested, so quitting during a load still sends the signal. The one check also
    // covers _gameModeManager, as Inject sets both.
    if (!_eventBus)
    {
        return;
    }
    _eventBus->Send(CApplicationQuitSignal(_gameModeManager->CurrentGameModeData()));
}

REGISTER_COMPONENT(CApplicationLifecycleHandler);

} // namespace Morvik
