#pragma once

namespace OrvaneEngine
{

class IPooledViewDataProvider;

/// Sizes a pooled list's scrolled content to hold all of its entries.
class IPooledViewContentSizeSetter
{
public:
    virtual ~IPooledViewContentSizeSetter() = default;
    virtual void SetContentSize() = 0;
    virtual void SetDataProvider(IPooledViewDataProvider* provider) = 0;
};

} // namespace OrvaneEngine
