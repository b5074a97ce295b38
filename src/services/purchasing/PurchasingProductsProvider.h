#pragma once

namespace Tessaro
{

/// The store's products as the purchasing service sells them.
class IPurchasingProductsProvider
{
public:
    virtual ~IPurchasingProductsProvider() = default;
    virtual int ProductCount() const = 0;
};

/// The store's products as the simple purchasing flow lists them.
class ISimpleProductsProvider
{
public:
    virtual ~ISimpleProductsProvider() = default;
    virtual int ProductCount() const = 0;
};

/// Lists the store's products for the purchasing service.
// PENDING: the product list is to come with the store purchases; the offers name their products for now.
class CPurchasingProductsProvider final : public IPurchasingProductsProvider, public ISimpleProductsProvider
{
public:
    int ProductCount() const override { return 0; }
};

} // namespace Tessaro
