#pragma once

namespace Tessaro
{

/// In-app purchasing.
class IPurchasing
{
public:
    virtual ~IPurchasing() = default;
    /// Starts the store connection; does not wait for it.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

/// The local backend: there is no store on this machine; starting it only records that it started.
// PENDING: products, purchases and their registration with the server are to come with the purchasing services.
class CLocalPurchasing final : public IPurchasing
{
public:
    void Initialize() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace Tessaro
