#pragma once

#include "services/purchasing/StoreController.h"

namespace Tessaro
{

/// The game's debugger: no purchase is forced to fail.
class CPurchaseDebugger final : public IPurchaseDebugger
{
public:
    std::optional<EStoreFailureReason> GetFailureReason() const override { return std::nullopt; }
};

} // namespace Tessaro
