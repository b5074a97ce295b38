/*
 * Turns the saved purchases and the two offers' claim records into JSON and back. Each class lists
 * its keys and fields once in `SavedMembers`, and the same list serves writing and reading, so the
 * two directions cannot drift apart. The return types are deduced, so each `SavedMembers` must be
 * defined above the code that uses it.
 */
#include "game/player/purchases/SavedPurchasesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using SaveJson::SMember;

// `_tags` is built from `_fields.Tags`, not from `fields`, which has been moved from by then. This
// relies on `_fields` being declared before `_tags`.
CSavedPurchaseData::CSavedPurchaseData(SFields fields) : _fields(std::move(fields)), _tags(_fields.Tags) {}

auto CSavedPurchaseData::SFields::SavedMembers()
{
    using Self = SFields;
    // The keys are the stored format: a renamed one no longer matches saves already written.
    return std::tuple{SMember{"_inAppPrice", &Self::InAppPrice},
                      SMember{"_analyticsId", &Self::AnalyticsId},
                      SMember{"_purchaseToken", &Self::PurchaseToken},
                      SMember{"_tags", &Self::Tags},
                      SMember{"_purchaseTimeInMs", &Self::PurchaseTimeInMs},
                      SMember{"_offerId", &Self::OfferId},
                      SMember{"_purchaseId", &Self::PurchaseId},
                      SMember{"_storeId", &Self::StoreId},
                      SMember{"_validated", &Self::Validated},
                      SMember{"_isValid", &Self::IsValid},
                      SMember{"_granted", &Self::Granted},
                      SMember{"_claimed", &Self::Claimed}};
}

CJson CSavedPurchaseData::ToJson() const
{
    // `_tags` is left out, as it only repeats `_fields.Tags`.
    return SaveJson::WriteMembers(_fields, SFields::SavedMembers());
}

CSavedPurchaseData CSavedPurchaseData::FromJson(const CJson& json)
{
    // Through the constructor, which copies the tags into the view shaped like the server's record.
    return CSavedPurchaseData(SaveJson::ReadMembers<SFields>(json, SFields::SavedMembers()));
}

auto CSavedFreeOfferData::SavedMembers()
{
    using Self = CSavedFreeOfferData;
    // The fields are inherited, as this class declares none of its own.
    return std::tuple{SMember{"_lastClaimTime", &Self::_lastClaimTime}, SMember{"_claimedFree", &Self::_claimedFree},
                      SMember{"_claimedVideo", &Self::_claimedVideo}};
}

auto CSavedAdTrayOfferData::SavedMembers()
{
    using Self = CSavedAdTrayOfferData;
    return std::tuple{SMember{"_lastClaimTime", &Self::_lastClaimTime}, SMember{"_claimedVideo", &Self::_claimedVideo}};
}

auto CSavedPurchasesData::SavedMembers()
{
    using Self = CSavedPurchasesData;
    return std::tuple{SMember{"_purchases", &Self::_purchases}, SMember{"_freeOffer", &Self::_freeOffer},
                      SMember{"_adTrayOffer", &Self::_adTrayOffer}};
}

CJson CSavedPurchasesData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedPurchasesData CSavedPurchasesData::FromJson(const CJson& json)
{
    return SaveJson::ReadMembers<CSavedPurchasesData>(json, SavedMembers());
}

} // namespace Morvik
