/*
 * Turns a target timestamp into a text each frame and fires callbacks as the time left shrinks.
 * The setters store target and clock and write the text at once, even while the countdown is off.
 * Two flags decide whether Update runs: the owner's wish, set by Enable and Disable, and the
 * parked state, set by the pooling calls. Construct must come before the setters, since they write
 * to the text it fetches.
 */
#include "engine/widgets/UiCountdown.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/time/UnixTime.h"

#include <cmath>

namespace OrvaneEngine
{

using namespace Platform;

void CUiCountdown::Construct()
{
    _text = &Object().RequireComponent<CUiComponentText>();
    _callbacks.clear();
    // A format already chosen survives a repeated Construct, unlike the callbacks.
    if (!_timeFormatProvider)
    {
        _timeFormatProvider = std::make_shared<COrvaneTimeSpawnProviderDefault>(2, 1);
    }
}

std::int64_t CUiCountdown::Now() const
{
    return _currentTimeProvider ? _currentTimeProvider->GetTimestampInMs() : CUnixTime::TimestampInMs();
}

float CUiCountdown::SecondsLeft() const
{
    // Subtracted as integers first: a float cannot hold a Unix time to the millisecond, but the
    // small difference fits. 1500 ms ahead gives 1.5.
    return static_cast<float>(_targetTime - Now()) / 1000.0f;
}

void CUiCountdown::SetTime(std::int64_t milliseconds, std::shared_ptr<const IOrvaneTimeSpanProvider> formatProvider,
                           ICurrentTimeProvider* currentTimeProvider)
{
    // Now by the clock counted with so far, not by the new one.
    SetTargetTime(Now() + milliseconds, std::move(formatProvider), currentTimeProvider);
}

void CUiCountdown::SetTargetTime(std::int64_t targetTime, std::shared_ptr<const IOrvaneTimeSpanProvider> formatProvider,
                                 ICurrentTimeProvider* currentTimeProvider)
{
    _currentTimeProvider = currentTimeProvider;
    _targetTime = targetTime;
    // Only the format changes here; a text provider set through the other overload stays in use.
    if (formatProvider)
    {
        _timeFormatProvider = std::move(formatProvider);
    }
    WriteText();
}

void CUiCountdown::SetTargetTime(std::int64_t targetTime, ICountdownTextProvider* textProvider, ICurrentTimeProvider* currentTimeProvider)
{
    _targetTime = targetTime;
    _textProvider = textProvider;
    _currentTimeProvider = currentTimeProvider;
    WriteText();
}

void CUiCountdown::AddCallback(std::int64_t secondsToTarget, std::function<void()> callback)
{
    _callbacks.push_back({secondsToTarget, std::move(callback)});
}

void CUiCountdown::Enable()
{
    _shouldBeActive = true;
    // While parked only the wish is kept, and OnPoolUse acts on it later.
    if (!_waitingInPool)
    {
        SetEnabled(true);
    }
}

void CUiCountdown::Disable()
{
    _shouldBeActive = false;
    SetEnabled(false);
}

void CUiCountdown::InitPooling()
{
    _waitingInPool = true;
    SetEnabled(false);
}

void CUiCountdown::OnPoolUse()
{
    _waitingInPool = false;
    if (_shouldBeActive)
    {
        SetEnabled(true);
    }
}

void CUiCountdown::OnPoolRecycle(std::function<void()> onComplete)
{
    _waitingInPool = true;
    SetEnabled(false);
    if (onComplete)
    {
        onComplete();
    }
}

void CUiCountdown::Update()
{
    if (!_shouldBeActive || _waitingInPool)
    {
        // Off, so that a countdown nobody runs costs no frame work.
        SetEnabled(false);
        return;
    }
    // From a full second past the target the text is left alone and callbacks are no longer looked
    // at.
    if (SecondsLeft() <= -1)
    {
        return;
    }
    WriteText();
    // After the text, so what a callback shows with SetText lasts until the next update.
    RunDueCallbacks();
}

void CUiCountdown::WriteText()
{
    // The ceiling shows 0 from the target until a second after it.
    auto seconds = static_cast<std::int64_t>(std::ceil(SecondsLeft()));
    if (_textProvider)
    {
        // Ties go to even, as the wrapper's own monospace width does.
        int width = static_cast<int>(std::nearbyint(_text->Component().FontSize() * 0.62f));
        // Font size 40 gives 24.8, so digits are 25 wide.
        _text->SetValue(CUiComponentText::WrapNumbersWithMSpace(_textProvider->CountdownText(seconds), width));
        return;
    }
    _text->SetTimeWithMonoSpace(seconds, *_timeFormatProvider);
}

void CUiCountdown::RunDueCallbacks()
{
    // Read once, so the whole pass compares against the same moment.
    float secondsLeft = SecondsLeft();
    for (std::size_t index = 0; index < _callbacks.size();)
    {
        // A callback for 5 waits at 5.2 seconds left and runs at 5.0 or the first frame below.
        if (static_cast<float>(_callbacks[index].SecondsToTarget) < secondsLeft)
        {
            ++index;
            continue;
        }
        // A copy: the callback may clear or add callbacks.
        auto callback = _callbacks[index].Callback;
        if (callback)
        {
            callback();
        }
        if (index < _callbacks.size())
        {
            _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

REGISTER_COMPONENT(CUiCountdown);

} // namespace OrvaneEngine
