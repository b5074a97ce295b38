/*
 * Generates signals over time while the offline mode is active and the player is connected. Each
 * Tick passes the unscaled frame time to Advance, which checks the conditions and collects seconds
 * until whole refresh intervals are complete. Those are announced as a gain on the event bus; the
 * count is not changed here directly. The unfinished seconds live in the player preferences, read
 * back by Setup and written after each completed interval, on pause and on quit.
 */
#include "game/player/holdings/SignalGenerator.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "engine/services/PlayerPrefs.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/ServerConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/User.h"
#include "game/player/holdings/SignalManager.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Morvik
{

using namespace ServerData;

namespace
{

// The preferences keep numbers as integers and texts, so the seconds travel as their shortest text.
float ReadAccumulatorPref(std::string_view key)
{
    if (!OrvaneEngine::CPlayerPrefs::IsOpen())
    {
        return 0.0f;
    }
    const std::string text = OrvaneEngine::CPlayerPrefs::GetString(key);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number of at least 0. Empty text, "12.5s", "nan" and "-3"
    // all restart at 0; from_chars itself accepts "nan" and "inf", hence the isfinite test.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0.0f ? value : 0.0f;
}

} // namespace

void CSignalGenerator::Setup(CUser& user)
{
    // Until this is set, Advance returns at once and no time is collected.
    _user = &user;
    _accumulatedSeconds = ReadAccumulatorPref(AccumulatorPrefsKey);
}

void CSignalGenerator::Initialize()
{
    _eventBus.Subscribe(this, &CSignalGenerator::OnApplicationPause);
    _eventBus.Subscribe(this, &CSignalGenerator::OnApplicationQuit);
}

bool CSignalGenerator::IsFull() const
{
    return _user && _user->OwnedValueEntities().GetConsumable(EValueEntity::Signal)->Count() >= _signalManager.GetMaxCount();
}

bool CSignalGenerator::IsOnline() const
{
    return !_serverConfig.ForceClientOffline() && _connectionStatus.Status() == EConnectionStatus::ServerConnected;
}

void CSignalGenerator::Tick()
{
    // Without a current scheduler the step is 0, so no time passes.
    Advance(Platform::CScheduler::HasCurrent() ? Platform::CScheduler::Current().UnscaledDeltaTime() : 0.0f);
}

void CSignalGenerator::Advance(float unscaledSeconds)
{
    if (!_signalManager.IsOfflineModeActive() || !_user)
    {
        return;
    }
    if (IsFull())
    {
        // Time spent at the cap is not banked: after the next spend a full interval has to pass.
        _accumulatedSeconds = 0.0f;
        return;
    }
    // While disconnected the collected seconds are kept but do not grow.
    if (IsOnline())
    {
        AccumulateAndGenerate(unscaledSeconds);
    }
}

// Relies on Advance having checked that _user is set.
void CSignalGenerator::AccumulateAndGenerate(float unscaledSeconds)
{
    const int interval = _signalManager.GetRefreshTimeInSeconds();
    // Keeps the division below from meeting a zero or negative interval.
    if (interval < 1)
    {
        return;
    }
    _accumulatedSeconds += unscaledSeconds;
    // With an interval of 300, 650 collected seconds give 2 intervals and leave 50 for later.
    const int intervals = OrvaneEngine::CMath::FloorToInt(_accumulatedSeconds / static_cast<float>(interval));
    if (intervals <= 0)
    {
        return;
    }
    const int count = _user->OwnedValueEntities().GetConsumable(EValueEntity::Signal)->Count();
    // Limited to the free room: a count of 9 with a cap of 10 gains 1 even when 2 intervals are
    // complete.
    const int gain = OrvaneEngine::CMath::Min(_signalManager.GetMaxCount() - count, intervals);
    // Removes all whole intervals, including any that found no room, and does so before the send,
    // so handlers run with the remainder already in place.
    _accumulatedSeconds -= static_cast<float>(interval) * static_cast<float>(intervals);
    if (gain > 0)
    {
        _eventBus.Send(CEntitiesGainedSignal(EEntityModificationSource::Generated, std::string(), std::vector<CRewardWithVisualSource>{},
                                             {CConsumableValueEntity::Signal(gain)}));
    }
    WriteAccumulator();
    if (OrvaneEngine::CPlayerPrefs::IsOpen())
    {
        OrvaneEngine::CPlayerPrefs::Save();
    }
}

void CSignalGenerator::WriteAccumulator() const
{
    if (!OrvaneEngine::CPlayerPrefs::IsOpen())
    {
        return;
    }
    // The shortest text of a float fits easily in 32 characters; to_chars adds no terminator, so
    // the length comes from end.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), _accumulatedSeconds);
    if (error == std::errc())
    {
        OrvaneEngine::CPlayerPrefs::SetString(AccumulatorPrefsKey, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
}

void CSignalGenerator::OnApplicationPause(const CApplicationPauseSignal&)
{
    WriteAccumulator();
}

void CSignalGenerator::OnApplicationQuit(const CApplicationQuitSignal&)
{
    WriteAccumulator();
}

} // namespace Morvik
