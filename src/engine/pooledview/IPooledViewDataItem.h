#pragma once

#include <memory>
#include <vector>

namespace OrvaneEngine
{

/// One entry of a pooled list's data. The entry itself is its identity: the list keeps a view bound to the same
/// object for as long as it stays visible.
class IPooledViewDataItem
{
public:
    virtual ~IPooledViewDataItem() = default;
};

/// An entry that says how tall its row is, for columns of rows of different heights.
class IPooledViewVariableHeightDataItem : public IPooledViewDataItem
{
public:
    virtual float Height() const = 0;
};

using TPooledViewDataItem = std::shared_ptr<IPooledViewDataItem>;
/// The entries of a list in display order.
using TPooledViewItems = std::vector<TPooledViewDataItem>;

} // namespace OrvaneEngine
