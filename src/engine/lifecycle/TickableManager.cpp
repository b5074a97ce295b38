#include "engine/lifecycle/TickableManager.h"

#include <algorithm>

namespace OrvaneEngine::OrvaneFramework
{

void CTickableManager::Add(const SFrameworkComponentRef& component)
{
    if (component.As<ITickable>())
    {
        _tickers.push_back(component);
    }
}

void CTickableManager::Remove(const ITickable& tickable)
{
    auto found = std::find_if(_tickers.begin(), _tickers.end(), [&](const SFrameworkComponentRef& entry)
                              { return entry.Component == static_cast<const IOrvaneFrameworkComponent*>(&tickable); });
    if (found != _tickers.end())
    {
        _tickers.erase(found);
    }
}

void CTickableManager::Tick()
{
    // The count is read again before every step: a tick may add or remove entries.
    for (std::size_t i = 0; i < _tickers.size();)
    {
        if (!_tickers[i].IsAlive())
        {
            _tickers.erase(_tickers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ITickable* tickable = _tickers[i].As<ITickable>();
        tickable->Tick();
        ++i;
    }
}

} // namespace OrvaneEngine::OrvaneFramework
