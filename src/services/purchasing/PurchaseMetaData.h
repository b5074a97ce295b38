#pragma once

#include <string>

namespace Tessaro
{

/// Whatever the game attaches to a purchase so that its completion can be told apart. The pipeline only carries it;
/// the handler of offer products reads it as the game's `CPurchaseMetadata`.
class IPurchaseMetaData
{
public:
    virtual ~IPurchaseMetaData() = default;

protected:
    IPurchaseMetaData() = default;
    IPurchaseMetaData(const IPurchaseMetaData&) = default;
    IPurchaseMetaData& operator=(const IPurchaseMetaData&) = default;
};

/// What the game hands the store with a purchase of an offer: the offer and the purchase id its buy button chose.
class CPurchaseMetadata final : public IPurchaseMetaData
{
public:
    CPurchaseMetadata(std::string offerId, std::string purchaseId) : OfferId(std::move(offerId)), PurchaseId(std::move(purchaseId)) {}

    std::string OfferId;
    std::string PurchaseId;

    bool operator==(const CPurchaseMetadata& other) const { return OfferId == other.OfferId && PurchaseId == other.PurchaseId; }
};

} // namespace Tessaro
