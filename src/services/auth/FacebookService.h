#pragma once

namespace Tessaro
{

/// The social network's SDK.
class IFacebookService
{
public:
    virtual ~IFacebookService() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

/// The local backend: nothing leaves the machine, so the SDK only records that it started.
// PENDING: sign-in and the avatar query are to come with the account services.
class CLocalFacebookService final : public IFacebookService
{
public:
    void Initialize() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace Tessaro
