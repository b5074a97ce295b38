#pragma once

#include "data/records/purchases/FreeOfferDto.h"
#include "data/records/purchases/PurchasesDto.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One store purchase as the save keeps it, with what the server answered on its validation.
class CSavedPurchaseData final : public ServerData::IUserPurchaseData
{
public:
    /// The members in the order of the format.
    struct SFields
    {
        ServerData::EInAppPrice InAppPrice{};
        std::string AnalyticsId;
        std::string PurchaseToken;
        std::vector<ServerData::EOfferTag> Tags;
        std::int64_t PurchaseTimeInMs = 0;
        std::string OfferId;
        std::string PurchaseId;
        ServerData::EStoreId StoreId = ServerData::EStoreId::None;
        bool Validated = false;
        bool IsValid = false;
        bool Granted = false;
        bool Claimed = false;

        /// The members the save keeps, each under its key.
        static auto SavedMembers();
    };

    CSavedPurchaseData() : _tags(std::vector<ServerData::EOfferTag>{}) {}
    explicit CSavedPurchaseData(SFields fields);

    ServerData::EInAppPrice InAppPrice() const override { return _fields.InAppPrice; }
    const std::string& AnalyticsId() const override { return _fields.AnalyticsId; }
    const std::string& PurchaseToken() const override { return _fields.PurchaseToken; }
    const ServerData::CNullableArray<ServerData::EOfferTag>& Tags() const override { return _tags; }
    std::int64_t PurchaseTimeInMs() const override { return _fields.PurchaseTimeInMs; }
    const std::string& OfferId() const override { return _fields.OfferId; }
    const std::string& PurchaseId() const override { return _fields.PurchaseId; }
    ServerData::EStoreId StoreId() const override { return _fields.StoreId; }
    /// Whether the server has answered the purchase's validation.
    bool Validated() const { return _fields.Validated; }
    /// Whether the server found the purchase valid.
    bool IsValid() const { return _fields.IsValid; }
    /// Whether the purchase's contents reached the player.
    bool Granted() const { return _fields.Granted; }
    /// Whether the purchase's pending claim was granted from its dialog.
    bool Claimed() const { return _fields.Claimed; }

    Platform::CJson ToJson() const;
    static CSavedPurchaseData FromJson(const Platform::CJson& json);

private:
    SFields _fields;
    /// The tags again in the nullable shape the view shares with the server's record.
    ServerData::CNullableArray<ServerData::EOfferTag> _tags;
};

/// The free offer's daily claim record.
class CSavedFreeOfferData final : public ServerData::CFreeOfferValues
{
public:
    using CFreeOfferValues::CFreeOfferValues;

    /// The members the save keeps, each under its key.
    static auto SavedMembers();
};

/// The ad-tray offer's daily claim record.
class CSavedAdTrayOfferData final : public ServerData::CAdTrayOfferValues
{
public:
    using CAdTrayOfferValues::CAdTrayOfferValues;

    /// The members the save keeps, each under its key.
    static auto SavedMembers();
};

/// The purchases' part of the saved player: every store purchase and the claim records of the two client offers.
class CSavedPurchasesData final : public ServerData::IUserPurchasesData
{
public:
    static constexpr const char* MemberName = "_purchasesData";

    CSavedPurchasesData() = default;
    CSavedPurchasesData(std::vector<CSavedPurchaseData> purchases, CSavedFreeOfferData freeOffer, CSavedAdTrayOfferData adTrayOffer)
        : _purchases(std::move(purchases)), _freeOffer(freeOffer), _adTrayOffer(adTrayOffer)
    {
    }

    ServerData::CViewArray<ServerData::IUserPurchaseData> Purchases() const override { return _purchases; }
    const ServerData::IFreeOfferData* FreeOfferData() const override { return &_freeOffer; }
    const ServerData::IAdTrayOfferData* AdTrayOfferData() const override { return &_adTrayOffer; }

    Platform::CJson ToJson() const;
    static CSavedPurchasesData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedPurchaseData> _purchases;
    CSavedFreeOfferData _freeOffer;
    CSavedAdTrayOfferData _adTrayOffer;
};

} // namespace Morvik
