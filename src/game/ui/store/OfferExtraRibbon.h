#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform
{
class CCanvasGroup;
}

namespace OrvaneEngine
{
class CUiComponentText;
class IPricesParser;
} // namespace OrvaneEngine

namespace ServerData
{
class CBaseInAppPrices;
}

namespace Morvik
{

class IOffer;

/// The badge that says how much more an offer would cost at its struck-through price, as a share of its price
/// ("200%"), from the dollar price table. Hidden for the no-ads pack and for any offer without a higher fake price.
class COfferExtraRibbon final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::IPricesParser& pricesParser, const ServerData::CBaseInAppPrices& inAppPrices);

    void Refresh(const std::shared_ptr<IOffer>& offer);
    bool IsShown() const;

    /// The fake price as a whole share of the price, truncated; the lowest integer when the price is nothing.
    static int ExtraPercent(float price, float fakePrice);

private:
    void SetShown(bool shown);

    Platform::CRef<Platform::CCanvasGroup> _content;
    Platform::CRef<OrvaneEngine::CUiComponentText> _extraValueText;
    Platform::CServiceRef<OrvaneEngine::IPricesParser> _pricesParser;
    Platform::CServiceRef<const ServerData::CBaseInAppPrices> _inAppPrices;

    AUTHORED_FIELDS(COfferExtraRibbon, _content, _extraValueText)
};

} // namespace Morvik
