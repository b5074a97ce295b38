/*
 * Drives a countdown widget from the local clock while its menu is open. Inject builds the clock
 * adapter and the time format, and OnMenuOpenStart hands both to the widget, so injection has to
 * come first. The widget then calls back into GetLeftTimeText for its text.
 */
#include "game/ui/headshot/HeadshotEventDisplayTimer.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/math/Math.h"
#include "engine/translation/ITranslation.h"
#include "game/clock/LocalTime.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEventDisplayTimer);

CHeadshotEventDisplayTimer::CHeadshotEventDisplayTimer() = default;
CHeadshotEventDisplayTimer::~CHeadshotEventDisplayTimer() = default;

std::int64_t CHeadshotEventDisplayTimer::CLocalClock::GetTimestampInMs() const
{
    return _localTime.GetCurrent();
}

void CHeadshotEventDisplayTimer::Inject(CUserFakeEvents& fakeEvents, ILocalTime& localTime, OrvaneEngine::ITranslation& translation)
{
    _fakeEvents = &fakeEvents;
    _translation = &translation;
    _clock = std::make_unique<CLocalClock>(localTime);
    _format = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(translation);
}

void CHeadshotEventDisplayTimer::OnMenuOpenStart()
{
    _countdown->SetActive(true);
    _countdown->SetTimeProvider(*_clock);
    _countdown->SetTimeTextFunc([this] { return GetLeftTimeText(); });
    // The target is set before the visibility refresh, which reads the seconds left to it.
    _countdown->SetTargetTime(GetTargetTime(), _format);
    RefreshTextVisibility();
}

void CHeadshotEventDisplayTimer::OnMenuCloseEnd()
{
    _countdown->SetActive(false);
}

std::int64_t CHeadshotEventDisplayTimer::GetTargetTime() const
{
    // The stage start is in seconds and the countdown's clock in milliseconds: 1,700 becomes
    // 1,700,000.
    return _fakeEvents->HeadshotMania().NextStateStartTime().InSeconds * 1000;
}

std::string CHeadshotEventDisplayTimer::GetLeftTimeText() const
{
    return std::string(InlineTimeIcon) + " " + GetFormatTime();
}

std::string CHeadshotEventDisplayTimer::GetFormatTime() const
{
    // Rounding up keeps a started second on show: 59.2 gives 60 and 0.3 gives 1. Past the target
    // the negative rest is held at 0.
    const std::int64_t seconds = std::max<std::int64_t>(0, OrvaneEngine::CMath::CeilToLong(_countdown->SecondsLeft()));
    return OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_format);
}

void CHeadshotEventDisplayTimer::RefreshTextVisibility()
{
    _countdownText->SetActive(_countdown->SecondsLeft() > 0);
}

} // namespace Morvik
