#include "game/ui/store/FakePriceOfferContent.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"

namespace Morvik
{

REGISTER_COMPONENT(CFakePriceOfferContent);

void CFakePriceOfferContent::Inject(const ServerData::CBaseInAppPrices& inAppPrices, Tessaro::IPurchasing& purchasing)
{
    _inAppPrices = &inAppPrices;
    _purchasing = &purchasing;
}

void CFakePriceOfferContent::Setup(const std::shared_ptr<const ServerData::IValueEntity>& basePrice,
                                   const std::shared_ptr<const ServerData::IValueEntity>& fakePrice)
{
    const auto* base = basePrice ? &Platform::Cast<const ServerData::CRealMoneyValueEntity>(*basePrice) : nullptr;
    const auto* fake = fakePrice ? &Platform::Cast<const ServerData::CRealMoneyValueEntity>(*fakePrice) : nullptr;
    const bool shown = base && fake && base->Price() != fake->Price();
    SetVisible(shown);
    if (shown)
    {
        SetFakePrice(fake->Price());
    }
}

void CFakePriceOfferContent::SetFakePrice(ServerData::EInAppPrice price)
{
    // The store's texts are not known before it is ready, and a running purchase keeps what is written.
    if (!_purchasing->IsInitialized() || _purchasing->PurchaseIsRunning())
    {
        return;
    }
    const auto metadata = _purchasing->GetProductMetadata(_inAppPrices->GetStoreId(price));
    // Written as the buy button writes the real price: the store's text, which names the currency itself.
    _fakePriceText->SetValue(metadata.LocalizedPriceString);
}

} // namespace Morvik
