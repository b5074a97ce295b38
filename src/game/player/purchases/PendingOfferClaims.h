#pragma once

#include "engine/events/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Morvik
{

/// An offer paid for whose contents have not reached the player.
struct CPendingOfferClaim
{
    std::string PurchaseId;
    std::string ProductId;
    std::string OfferId;

    /// For log lines.
    std::string ToString() const;
    bool operator==(const CPendingOfferClaim&) const = default;
};

/// The offers paid for whose contents have not reached the player yet, one a purchase, kept in the device
/// preferences across restarts until the player claims them.
class CPendingOfferClaims final
{
public:
    static constexpr std::string_view SaveFilePrefsKey = "pending_offer_claims_key";

    CPendingOfferClaims();

    /// Keeps a claim, once a purchase; tells `ClaimAdded` of a new one.
    void Add(CPendingOfferClaim claim);
    void Remove(std::string_view purchaseId);
    bool ContainsPurchase(std::string_view purchaseId) const;
    /// A copy, so that a caller may add and remove while walking it.
    std::vector<CPendingOfferClaim> GetPendingClaims() const { return _claims; }

    OrvaneEngine::CEvent<void> ClaimAdded{"ClaimAdded"};

    /// The stored text's claims; throws on damaged text.
    static std::vector<CPendingOfferClaim> Parse(std::string_view json);
    static std::string Write(const std::vector<CPendingOfferClaim>& claims);

private:
    void Persist();

    std::vector<CPendingOfferClaim> _claims;
};

} // namespace Morvik
