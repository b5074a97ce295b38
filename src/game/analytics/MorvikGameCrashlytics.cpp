/*
 * Writes a line to the crash log for each game mode load that starts or finishes and for each live
 * event state change. The handlers keep no state and only turn a signal into text, so a started
 * line with no loaded line after it shows that a load had not completed.
 */
#include "game/analytics/MorvikGameCrashlytics.h"

#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/services/Crashlytics.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

namespace
{

// A signal may carry no mode; the null check then logs the name of EGameMode::None instead of
// dereferencing an empty pointer.
std::string ModeName(const std::shared_ptr<IGameModeData>& mode)
{
    return std::string(Platform::EnumName(mode ? mode->Id() : EGameMode::None));
}

} // namespace

void CMorvikGameCrashlytics::Initialize()
{
    _eventBus.Subscribe(this, &CMorvikGameCrashlytics::OnGameModeLoadStarted);
    _eventBus.Subscribe(this, &CMorvikGameCrashlytics::OnGameModeLoaded);
    _eventBus.Subscribe(this, &CMorvikGameCrashlytics::OnLiveEventsStateChanged);
}

void CMorvikGameCrashlytics::OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal)
{
    _crashlytics.Log(Platform::Format("Game mode load started: {0}", ModeName(signal.GameMode)));
}

void CMorvikGameCrashlytics::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    _crashlytics.Log(Platform::Format("Game mode loaded: {0}", ModeName(signal.GameMode)));
}

void CMorvikGameCrashlytics::OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal)
{
    // A signal of no particular event carries instance 0.
    const std::string instance = signal.EventId != 0 ? std::to_string(signal.EventId) : std::string("none");
    _crashlytics.Log(Platform::Format("Live event state changed: active={0} instance={1}", signal.IsActive ? "True" : "False", instance));
}

} // namespace Morvik
