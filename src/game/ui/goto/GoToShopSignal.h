#pragma once

#include "platform/core/text/Format.h"
#include "data/values/EValueEntity.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GotoSignal.h"

namespace Morvik
{

/// The store's sections a go-to can open.
enum class EStoreCategory : int
{
    None = 0,
    DynamicOffers = 1,
    Gold = 2,
    SoftCurrency = 3,
    SkipIts = 4,
    ShopPerks = 5,
};
ENUM_NAMES(EStoreCategory, None, DynamicOffers, Gold, SoftCurrency, SkipIts, ShopPerks)

/// Opens the store at a section, or at one offer when SpecialOfferEntity names it.
class CGoToShopData final : public CGoToData
{
public:
    CGoToShopData(EGotoDataSource source, EStoreCategory storeCategory, ServerData::EValueEntity specialOfferEntity)
        : CGoToData(source), StoreCategory(storeCategory), SpecialOfferEntity(specialOfferEntity)
    {
    }
    std::string GetName() const override { return "CGoToShopData"; }

    EStoreCategory StoreCategory;
    ServerData::EValueEntity SpecialOfferEntity;
};

/// Takes the player to the store.
struct CGoToShopSignal final : CGotoDataSignal<CGoToShopData>
{
    using CGotoDataSignal::CGotoDataSignal;
};

} // namespace Morvik
