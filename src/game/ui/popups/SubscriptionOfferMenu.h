#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

class IOffer;

/// Offers the subscription and its bonuses.
// PENDING: the bonuses and the buttons come with the subscription offers; until then it keeps what it was opened with.
class CSubscriptionOfferMenu final : public CMorvikMenu<CSubscriptionOfferMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SubscriptionOfferMenu; }
    void SetOffer(std::shared_ptr<IOffer> offer) { _offer = std::move(offer); }
    void EnablePulseNoAdsIcon(bool pulse) { _pulseNoAdsIcon = pulse; }
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    bool PulsesNoAdsIcon() const { return _pulseNoAdsIcon; }

private:
    std::shared_ptr<IOffer> _offer;
    bool _pulseNoAdsIcon = false;
};

} // namespace Morvik
