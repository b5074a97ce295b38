#pragma once

namespace Morvik
{

/// Offers the subscription in a pop-up over the main menu when its schedule says so.
// PENDING: the schedule and the queued pop-up come with the subscription offer; until then nothing is ever pending.
class CSubscriptionOfferMenuTrigger final
{
public:
    bool IsSubscriptionOfferPopUpPending() const { return _popUpPending; }

private:
    bool _popUpPending = false;
};

} // namespace Morvik
