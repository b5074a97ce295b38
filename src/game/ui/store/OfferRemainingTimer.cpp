/*
 * Counts down to the end of an offer's fake duration and starts over when it runs out.
 * StartCountdown is the hub: it hides the timer if the offer has no duration, waits if the server
 * clock is not ready, and otherwise aims and counts. _isWaitingForServerTime lets the clock's
 * signal resume a start, and _isCounting lets Update notice the end. Inject must come first.
 */
#include "game/ui/store/OfferRemainingTimer.h"

#include "platform/content/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/User.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"

namespace Morvik
{

REGISTER_COMPONENT(COfferRemainingTimer);

void COfferRemainingTimer::Inject(CUser& user, OrvaneEngine::ITranslation& translation, IServerTime& serverTime,
                                  OrvaneEngine::IEventBus& eventBus)
{
    _expirationOffers = &user.ExpirationOffers();
    _translation = &translation;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
}

void COfferRemainingTimer::Initialize()
{
    // StartCountdown calls this each time, so the guard keeps the signal from being subscribed
    // twice.
    if (_initialized)
    {
        return;
    }
    _initialized = true;
    _timeFormat = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    _countdown->SetTimeProvider(*_serverTime);
    _countdown->SetTimeFormatProvider(_timeFormat);
    _eventBus->Subscribe(this, &COfferRemainingTimer::OnServerTimeInitialized);
}

bool COfferRemainingTimer::IsValid() const
{
    // AimAtOfferEnd dereferences both the offer and its duration, so this must hold before it
    // runs.
    return _offer && _offer->FakeTimeDurationInMs().has_value();
}

bool COfferRemainingTimer::IsShown() const
{
    // Reads the same switch SetShown writes: the group's alpha if there is a group, otherwise the
    // object's active flag.
    return _canvasGroup ? _canvasGroup->Alpha() > 0 : Object().ActiveSelf();
}

void COfferRemainingTimer::SetShown(bool shown)
{
    if (_canvasGroup)
    {
        _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
        _canvasGroup->SetBlocksRaycasts(shown);
        _canvasGroup->SetInteractable(shown);
    }
    else
    {
        Object().SetActive(shown);
    }
}

void COfferRemainingTimer::StartCountdown()
{
    Initialize();
    if (!IsValid())
    {
        SetShown(false);
        // Ends a count that may still be running from before the offer became invalid.
        StopCountdown();
        return;
    }
    SetShown(true);
    if (!_serverTime->IsInitialized())
    {
        // The timer is already visible here, but its target is set only once the clock's signal
        // calls StartCountdown again.
        _isWaitingForServerTime = true;
        return;
    }
    _isWaitingForServerTime = false;
    AimAtOfferEnd();
    _countdown->SetActive(true);
    _isCounting = true;
}

void COfferRemainingTimer::AimAtOfferEnd()
{
    const std::int64_t start = _expirationOffers->GetStartTimeInMs(*_offer);
    // Both values are in milliseconds: a start of 1,000,000 and a duration of 60,000 aim at
    // 1,060,000.
    _countdown->SetTargetTime(start + *_offer->FakeTimeDurationInMs(), _timeFormat);
}

void COfferRemainingTimer::Update()
{
    // Checked every frame rather than at the countdown's call at zero: a long pause (the phone asleep, the clock
    // moved on) jumps past zero, and the countdown calls nobody once it is over by a second.
    if (_isCounting && _countdown->SecondsLeft() <= 0)
    {
        OnTimeFinished();
    }
}

void COfferRemainingTimer::StopCountdown()
{
    // Clearing this too keeps a late clock signal from reviving a stopped timer.
    _isWaitingForServerTime = false;
    _isCounting = false;
    _countdown->SetActive(false);
}

void COfferRemainingTimer::OnTimeFinished()
{
    if (!IsValid())
    {
        return;
    }
    // Has to come before StartCountdown, which reads the start time from _expirationOffers; with
    // the old start it would aim at the end that has just passed.
    _expirationOffers->Refresh(*_offer);
    StartCountdown();
}

void COfferRemainingTimer::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    // The signal also reaches timers that are counting or stopped, and those must stay as they
    // are.
    if (_isWaitingForServerTime)
    {
        StartCountdown();
    }
}

} // namespace Morvik
