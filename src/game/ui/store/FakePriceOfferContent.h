#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace OrvaneEngine
{
class CUiComponentText;
}

namespace ServerData
{
class CBaseInAppPrices;
class IValueEntity;
enum class EInAppPrice : int;
} // namespace ServerData

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

/// The struck-through "was" price beside a real-money offer's price: shown only when the offer has a fake price of
/// another tier, written in the store's own local price text and currency.
class CFakePriceOfferContent final : public CMonoPanel
{
public:
    void Inject(const ServerData::CBaseInAppPrices& inAppPrices, Tessaro::IPurchasing& purchasing);

    /// Both prices must be real-money prices when given; either may be none.
    void Setup(const std::shared_ptr<const ServerData::IValueEntity>& basePrice,
               const std::shared_ptr<const ServerData::IValueEntity>& fakePrice);

private:
    void SetFakePrice(ServerData::EInAppPrice price);

    Platform::CRef<OrvaneEngine::CUiComponentText> _fakePriceText;
    Platform::CServiceRef<const ServerData::CBaseInAppPrices> _inAppPrices;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;

    AUTHORED_FIELDS_EXTEND(CFakePriceOfferContent, CMonoPanel, _fakePriceText)
};

} // namespace Morvik
