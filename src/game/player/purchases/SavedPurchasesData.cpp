#include "game/player/purchases/SavedPurchasesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CSavedPurchaseData::CSavedPurchaseData(SFields fields) : _fields(std::move(fields)), _tags(_fields.Tags) {}

CJson CSavedPurchaseData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_inAppPrice", static_cast<int>(_fields.InAppPrice));
    json.Set("_analyticsId", _fields.AnalyticsId);
    json.Set("_purchaseToken", _fields.PurchaseToken);
    json.Set("_tags", J::EnumArray(_fields.Tags));
    json.Set("_purchaseTimeInMs", _fields.PurchaseTimeInMs);
    json.Set("_offerId", _fields.OfferId);
    json.Set("_purchaseId", _fields.PurchaseId);
    json.Set("_storeId", static_cast<int>(_fields.StoreId));
    json.Set("_validated", _fields.Validated);
    json.Set("_isValid", _fields.IsValid);
    return json;
}

CSavedPurchaseData CSavedPurchaseData::FromJson(const CJson& json)
{
    SFields fields;
    fields.InAppPrice = J::Enum<EInAppPrice>(json, "_inAppPrice");
    fields.AnalyticsId = J::String(json, "_analyticsId");
    fields.PurchaseToken = J::String(json, "_purchaseToken");
    fields.Tags = J::ReadEnumArray<EOfferTag>(json, "_tags");
    fields.PurchaseTimeInMs = J::Long(json, "_purchaseTimeInMs");
    fields.OfferId = J::String(json, "_offerId");
    fields.PurchaseId = J::String(json, "_purchaseId");
    fields.StoreId = J::Enum<EStoreId>(json, "_storeId");
    fields.Validated = J::Bool(json, "_validated");
    fields.IsValid = J::Bool(json, "_isValid");
    return CSavedPurchaseData(std::move(fields));
}

CJson CSavedPurchasesData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_purchases", J::ArrayOf(_purchases, [](const CSavedPurchaseData& purchase) { return purchase.ToJson(); }));
    CJson freeOffer = CJson::MakeObject();
    freeOffer.Set("_lastClaimTime", _freeOffer.LastClaimTime());
    freeOffer.Set("_claimedFree", _freeOffer.ClaimedFree());
    freeOffer.Set("_claimedVideo", _freeOffer.ClaimedVideo());
    json.Set("_freeOffer", std::move(freeOffer));
    CJson adTrayOffer = CJson::MakeObject();
    adTrayOffer.Set("_lastClaimTime", _adTrayOffer.LastClaimTime());
    adTrayOffer.Set("_claimedVideo", _adTrayOffer.ClaimedVideo());
    json.Set("_adTrayOffer", std::move(adTrayOffer));
    return json;
}

CSavedPurchasesData CSavedPurchasesData::FromJson(const CJson& json)
{
    std::vector<CSavedPurchaseData> purchases;
    for (const auto& item : J::Array(json, "_purchases"))
    {
        purchases.push_back(CSavedPurchaseData::FromJson(item));
    }
    const CJson& freeOffer = J::Object(json, "_freeOffer");
    const CJson& adTrayOffer = J::Object(json, "_adTrayOffer");
    return CSavedPurchasesData(
        std::move(purchases),
        CSavedFreeOfferData(J::Long(freeOffer, "_lastClaimTime"), J::Bool(freeOffer, "_claimedFree"), J::Bool(freeOffer, "_claimedVideo")),
        CSavedAdTrayOfferData(J::Long(adTrayOffer, "_lastClaimTime"), J::Bool(adTrayOffer, "_claimedVideo")));
}

} // namespace Morvik
