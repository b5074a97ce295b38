#pragma once

#include "services/purchasing/PurchaseMetaData.h"

#include <cstdint>
#include <string>

namespace Tessaro
{

/// An offer's purchase handed to the store and not yet confirmed: enough to finish it when the store delivers it
/// again after the game died.
struct CRunningPurchase
{
    /// Unix seconds when the purchase started.
    std::int64_t CreationTime = 0;
    std::string ProductId;
    CPurchaseMetadata MetaData{{}, {}};

    bool operator==(const CRunningPurchase&) const = default;
};

} // namespace Tessaro
