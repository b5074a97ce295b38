#pragma once

#include "platform/core/Task.h"

namespace Tessaro
{

/// The store's in-app update.
class IInAppUpdate
{
public:
    virtual ~IInAppUpdate() = default;
    /// Offers an immediate update where the store has one; yields whether an update was started.
    virtual Platform::CTask<bool> TryImmediateUpdate() = 0;
};

/// The local backend: the game is not installed from a store here, so there is never an update to offer.
class CLocalInAppUpdate final : public IInAppUpdate
{
public:
    Platform::CTask<bool> TryImmediateUpdate() override;
};

} // namespace Tessaro
