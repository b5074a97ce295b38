#pragma once

#include "data/values/EValueEntity.h"
#include "game/ui/goto/GoToShopSignal.h"

#include <memory>
#include <vector>

namespace Morvik
{

class IOffer;

/// One offer card of the store.
class IStoreOffer
{
public:
    virtual ~IStoreOffer() = default;
    virtual std::shared_ptr<IOffer> Offer() const = 0;
};

/// A card of the store's dynamic offers: it stands for one special entity (no ads, a weapon, the bank bundle...).
class IStoreDynamicOffer : public IStoreOffer
{
public:
    virtual ServerData::EValueEntity EntityId() const = 0;
    virtual bool ShouldBeVisible() const = 0;
};

/// A section of the store tab, one component among the tab's children. The tab finds its sections in hierarchy order
/// and drives them: it rebuilds their cards when the player's offers change and refreshes them when anything else
/// does.
class IStoreCategory
{
public:
    virtual ~IStoreCategory() = default;
    virtual EStoreCategory Category() const = 0;
    /// The card that stands for that entity, when this section has one.
    virtual IStoreOffer* TryGetOfferByEntity(ServerData::EValueEntity entity) = 0;
    virtual std::vector<IStoreOffer*> GetOffers() = 0;
    virtual void PulseButtons() = 0;
    /// Destroys the section's cards.
    virtual void ClearAll() = 0;
    /// Brings the cards up to date with the player's offers.
    virtual void Refresh() = 0;
    /// The tab hides.
    virtual void Disable() = 0;
};

} // namespace Morvik
