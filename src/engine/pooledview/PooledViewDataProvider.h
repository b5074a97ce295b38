#pragma once

#include "engine/pooledview/IPooledViewDataProvider.h"

#include <concepts>

namespace OrvaneEngine
{

/// A pooled list's entries as a list of its own: setting them copies the caller's list, so later changes to that
/// list are not seen until it is set again.
class CPooledViewDataProvider final : public IPooledViewDataProvider
{
public:
    template <std::derived_from<IPooledViewDataItem> T>
    void SetData(const std::vector<std::shared_ptr<T>>& data)
    {
        _data.assign(data.begin(), data.end());
    }
    const TPooledViewItems& GetData() const override { return _data; }

private:
    TPooledViewItems _data;
};

} // namespace OrvaneEngine
