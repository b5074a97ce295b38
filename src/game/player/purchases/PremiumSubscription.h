#pragma once

#include <memory>

namespace Morvik
{

class CUser;
class CUserOwnedValueEntities;
class IOffer;

/// What the premium subscription gives its holder: a share more of every mission's cash. A player holds the
/// subscription as its tag entity, which the subscription's offer brings with its bonus gold and the end of adverts;
/// the chapters' premium rifles come through `CPremiumRifleGrants` rather than among the offer's rewards, where a rifle
/// would stop the armory selling it to everyone else.
class CPremiumSubscription final
{
public:
    /// The share of a mission's level reward that a subscriber gets on top, in percent.
    static constexpr int BonusCashPercent = 20;
    /// The note that the subscription is active: once it is bought, and where a subscriber asks for it again.
    static constexpr const char* ActiveTooltipKey = "Tooltip.SubscriptionActive";

    static bool IsHeldBy(CUserOwnedValueEntities& holdings);
    /// The subscription's offer while the player can still buy it: none for a subscriber, whose offer is used up and
    /// who holds the subscription already.
    static std::shared_ptr<IOffer> OfferOnSale(const CUser& user);
    /// The subscriber's cash on top of a level reward, truncated; none without the subscription.
    static int BonusCash(int levelReward, bool held);
};

} // namespace Morvik
