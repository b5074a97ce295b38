#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine::OrvaneFramework
{

/// The per-frame tick list, in registration order. An object may stand in it more than once.
/// An entry whose object has been destroyed is dropped when the walk reaches it, so nothing destroyed is ticked.
class CTickableManager
{
public:
    /// Registers the object when it is an ITickable.
    void Add(const SFrameworkComponentRef& component);
    /// Takes out the first entry of the object.
    void Remove(const ITickable& tickable);
    /// Ticks every entry by index; entries added meanwhile are ticked in the same pass.
    void Tick();
    std::size_t Count() const { return _tickers.size(); }

private:
    std::vector<SFrameworkComponentRef> _tickers;
};

} // namespace OrvaneEngine::OrvaneFramework
