#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// The parts of a scroll view whose first sight matters to someone (a store section's badge, an offer's analytics).
enum class EScrollRectElementId : int
{
    None = 0,
    TreasureJourneyStoreContent = 1,
    GoldStoreOffer = 2,
    CashStoreOffer = 3,
    SkipItsStoreOffer = 4,
    BankBundleStoreOffer = 5,
    NoAdsStoreOffer = 6,
    WeaponStoreOffer = 7,
    TreasureJourneyStoreOffer = 8,
    SubscriptionStoreOffer = 9,
    ShopPerksStoreContent = 10,
};
ENUM_NAMES(EScrollRectElementId, None, TreasureJourneyStoreContent, GoldStoreOffer, CashStoreOffer, SkipItsStoreOffer, BankBundleStoreOffer,
           NoAdsStoreOffer, WeaponStoreOffer, TreasureJourneyStoreOffer, SubscriptionStoreOffer, ShopPerksStoreContent)

/// How much of an element must be inside the viewport before it counts as seen.
enum class EContentVisibleMethodType : int
{
    /// Any overlap, a shared edge included.
    Start = 1,
    /// At least half of it along the axes the view scrolls.
    Half = 2,
    /// All of it.
    Full = 3,
};
ENUM_NAMES(EContentVisibleMethodType, Start, Half, Full)

/// An element of a scroll view that a scroll-area viewer watches.
class IScrollAreaRectElement
{
public:
    virtual ~IScrollAreaRectElement() = default;
    /// The element's rectangle; none when it has lost it.
    virtual Platform::CRectTransform* ElementRect() const = 0;
    virtual EScrollRectElementId Id() const = 0;
    virtual EContentVisibleMethodType VisibleMethodType() const = 0;
    virtual void OnSeen() = 0;
    virtual void OnHidden() = 0;
};

/// Marks its object as an element that a scroll-area viewer reports, with an id, a threshold and optional callbacks.
class CScrollAreaRectElement final : public Platform::CComponent, public IScrollAreaRectElement
{
public:
    Platform::CRectTransform* ElementRect() const override;
    EScrollRectElementId Id() const override { return _id; }
    EContentVisibleMethodType VisibleMethodType() const override { return _visibleMethodType; }
    void OnSeen() override;
    void OnHidden() override;

    void SetSeenAction(std::function<void()> action) { _onSeenAction = std::move(action); }
    void SetHiddenAction(std::function<void()> action) { _onHiddenAction = std::move(action); }

private:
    /// The element's own rectangle when none is authored.
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    EScrollRectElementId _id = EScrollRectElementId::None;
    EContentVisibleMethodType _visibleMethodType = EContentVisibleMethodType::Start;
    std::function<void()> _onSeenAction;
    std::function<void()> _onHiddenAction;

    AUTHORED_FIELDS(CScrollAreaRectElement, _rectTransform, _id, _visibleMethodType)
};

} // namespace Morvik
