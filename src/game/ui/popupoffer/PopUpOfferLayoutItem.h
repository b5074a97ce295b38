#pragma once

#include <memory>

namespace Platform
{
class CRectTransform;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// A card of an offer pop-up that the rewards layout places in one of its slots.
class IPopUpOfferLayoutItem
{
public:
    virtual ~IPopUpOfferLayoutItem() = default;

    /// The card's own rectangle.
    virtual Platform::CRectTransform& Holder() const = 0;
    /// What the card shows.
    virtual std::shared_ptr<const ServerData::IValueEntity> Entity() const = 0;
    /// Moves the card onto the slot.
    virtual void SetHolder(const Platform::CRectTransform& holder) = 0;
};

} // namespace Morvik
