/*
 * Turns the distance between a target moment and a chosen clock into label text, and fires
 * callbacks as the remaining seconds pass their thresholds. Each frame repaints first and then
 * runs the due callbacks, both reading the clock through Now. A clock has to be set before
 * SetTargetTime, because that paints at once and Now throws without one, unless a text function
 * supplies the label.
 */
#include "game/ui/widgets/MorvikCountdown.h"

#include "platform/content/Template.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/clock/ServerTime.h"

#include <cmath>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

REGISTER_COMPONENT(CMorvikCountdown);

CMorvikCountdown::CMorvikCountdown() : _timeFormatProvider(std::make_shared<COrvaneTimeSpawnProviderDefault>(3, 1)) {}

void CMorvikCountdown::SetActive(bool active)
{
    _shouldBeActive = active;
    SetEnabled(active);
}

void CMorvikCountdown::SetTargetTime(std::int64_t targetTimeInMs, std::shared_ptr<const IOrvaneTimeSpanProvider> formatProvider)
{
    _targetTimeInMs = targetTimeInMs;
    if (formatProvider)
    {
        _timeFormatProvider = std::move(formatProvider);
    }
    Repaint();
}

void CMorvikCountdown::SetTimeProvider(const ICurrentTimeProvider& provider)
{
    _currentTimeProvider = &provider;
    // Now asks the server clock first, so one left set here would win over the new provider.
    _serverTime = nullptr;
}

void CMorvikCountdown::SetTimeProvider(const IServerTime& serverTime)
{
    _serverTime = &serverTime;
    _currentTimeProvider = nullptr;
}

void CMorvikCountdown::SetTimeFormatProvider(std::shared_ptr<const IOrvaneTimeSpanProvider> provider)
{
    _timeFormatProvider = std::move(provider);
}

void CMorvikCountdown::AddTimeCallback(std::function<void()> callback, int targetSeconds, bool canRemove)
{
    _callbacks.push_back({targetSeconds, std::move(callback), canRemove});
}

std::int64_t CMorvikCountdown::Now() const
{
    if (_serverTime)
    {
        return _serverTime->GetTimestampOrDeviceTimeInMs();
    }
    if (_currentTimeProvider)
    {
        return _currentTimeProvider->GetTimestampInMs();
    }
    throw std::logic_error("Please use SetTimeProvider() to set current time provider before using CMorvikCountdown!");
}

float CMorvikCountdown::SecondsLeft() const
{
    return static_cast<float>(_targetTimeInMs - Now()) / 1000.0f;
}

void CMorvikCountdown::Update()
{
    if (!_shouldBeActive)
    {
        // The wish starts as false, so a countdown enabled without SetActive(true) switches itself
        // off on its first update.
        SetEnabled(false);
        return;
    }
    // For the first second past the target the rounded-up time stays at 0; after that the label
    // and the callbacks rest until a later target is set.
    if (SecondsLeft() <= -1.0f)
    {
        return;
    }
    Repaint();
    RunDueCallbacks();
}

void CMorvikCountdown::Repaint()
{
    if (_getTimeText)
    {
        _text->SetValue(_getTimeText());
        return;
    }
    // Rounds up: 1200 ms left gives 2 seconds, and 0 comes only once the target is reached.
    const auto seconds = static_cast<std::int64_t>(std::ceil(static_cast<float>(_targetTimeInMs - Now()) / 1000.0f));
    _text->SetValue(SOrvaneTimeSpan::GetTime(seconds, *_timeFormatProvider));
}

void CMorvikCountdown::RunDueCallbacks()
{
    // By index, reading the list again after each call: a callback may add callbacks.
    for (std::size_t i = 0; i < _callbacks.size();)
    {
        if (SecondsLeft() > static_cast<float>(_callbacks[i].SecondsToTarget))
        {
            ++i;
            continue;
        }
        // Copied out because the erase below destroys the entry. The list and the index are
        // settled before the call, so a callback may also clear the list: the loop then simply
        // ends.
        auto callback = _callbacks[i].Callback;
        const bool remove = _callbacks[i].CanRemove;
        if (remove)
        {
            _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
        if (callback)
        {
            callback();
        }
    }
}

} // namespace Morvik
