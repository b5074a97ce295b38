#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

#include <memory>

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class COfferAnalytics;
class IOffer;

/// Marks an offer card in the store's scroll view and reports its offer as shown once half of the card has come
/// into sight.
class CStoreOfferAnalyticsSender final : public Platform::CComponent, public IScrollAreaRectElement
{
public:
    void Inject(COfferAnalytics& analytics);

    void Setup(std::shared_ptr<IOffer> offer) { _offer = std::move(offer); }

    Platform::CRectTransform* ElementRect() const override;
    EScrollRectElementId Id() const override { return _id; }
    EContentVisibleMethodType VisibleMethodType() const override { return EContentVisibleMethodType::Half; }
    void OnSeen() override;
    void OnHidden() override {}

private:
    EScrollRectElementId _id = EScrollRectElementId::None;
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::CServiceRef<COfferAnalytics> _analytics;
    std::shared_ptr<IOffer> _offer;

    AUTHORED_FIELDS(CStoreOfferAnalyticsSender, _id, _rectTransform)
};

} // namespace Morvik
