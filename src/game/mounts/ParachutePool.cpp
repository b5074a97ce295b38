/*
 * Moves canopies between a queue of free ones and a list of lent ones: Get takes from the front of
 * the queue, Return appends to its back. Create puts its canopy in neither; Prepare and Get file
 * it themselves. A stored reference may have gone empty, so it is checked before use. Inject has
 * to run before anything needs a new canopy.
 */
#include "game/mounts/ParachutePool.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "game/mounts/Parachute.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CParachutePool);

void CParachutePool::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CContainer& container)
{
    _instantiator = &instantiator;
    _container = &container;
}

CParachute& CParachutePool::Create()
{
    if (_templates.empty() || !_instantiator)
    {
        throw std::logic_error("the parachute pool '" + Object().Name() + "' has no canopy to make");
    }
    // The index must stay below the template count: with three templates it may be 0, 1 or 2.
    const int index = Platform::CRandomSource::Global().Range(0, static_cast<int>(_templates.size()));
    auto& parachute = _instantiator->Instantiate<CParachute>(_templates[static_cast<std::size_t>(index)], &Object(),
                                                             OrvaneEngine::EBundleCacheType::TemporaryCache, _container.Get());
    parachute.Inject(*this);
    auto* pooled = parachute.Object().GetComponent<OrvaneEngine::CPooledObject>();
    if (!pooled)
    {
        pooled = &parachute.Object().AddComponent<OrvaneEngine::CPooledObject>();
        pooled->Construct();
    }
    // The callback checks its own reference to the canopy, so a call after the canopy is gone does
    // nothing. The pool is captured as a bare pointer and has to outlive the callback.
    pooled->Init(
        [this, canopy = Platform::CRef<CParachute>(&parachute)]
        {
            if (canopy)
            {
                Return(*canopy);
            }
        });
    return parachute;
}

void CParachutePool::Prepare(int count)
{
    for (int i = 0; i < count; ++i)
    {
        CParachute& parachute = Create();
        parachute.Object().SetActive(false);
        _pool.emplace_back(&parachute);
    }
}

CParachute& CParachutePool::Get()
{
    CParachute* parachute = nullptr;
    // Empty references are dropped on the way, so the loop ends with a live canopy or an empty
    // queue.
    while (!parachute && !_pool.empty())
    {
        parachute = _pool.front().Get();
        _pool.pop_front();
    }
    if (!parachute)
    {
        parachute = &Create();
    }
    // Without this entry Return would ignore the canopy and it would never get back into the
    // queue.
    _activeParachutes.emplace_back(parachute);
    if (auto* pooled = parachute->Object().GetComponent<OrvaneEngine::CPooledObject>())
    {
        pooled->OnGetFromPool();
    }
    parachute->Object().SetActive(true);
    return *parachute;
}

bool CParachutePool::IsActive(const CParachute& parachute) const
{
    return std::ranges::any_of(_activeParachutes, [&parachute](const auto& active) { return active.Get() == &parachute; });
}

void CParachutePool::Return(CParachute& parachute)
{
    auto found = std::ranges::find_if(_activeParachutes, [&parachute](const auto& active) { return active.Get() == &parachute; });
    if (found == _activeParachutes.end())
    {
        return;
    }
    // Removed before the callback below runs, so a second Return of the same canopy finds no entry
    // and leaves.
    _activeParachutes.erase(found);
    if (auto* pooled = parachute.Object().GetComponent<OrvaneEngine::CPooledObject>())
    {
        pooled->OnReturnToPool();
    }
    parachute.Object().SetActive(false);
    parachute.Object().SetParent(&Object(), true);
    _pool.emplace_back(&parachute);
}

void CParachutePool::Dispose()
{
    while (!_activeParachutes.empty())
    {
        // Copied because Return erases the list entry it came from. Either branch shortens the
        // list by one, so the loop ends.
        Platform::CRef<CParachute> last = _activeParachutes.back();
        if (last)
        {
            Return(*last);
        }
        else
        {
            _activeParachutes.pop_back();
        }
    }
    // The canopies returned by the loop above are in this queue too, so they are destroyed along
    // with the free ones.
    for (const Platform::CRef<CParachute>& free : _pool)
    {
        if (free)
        {
            free->Object().Destroy();
        }
    }
    _pool.clear();
}

std::vector<const OrvaneEngine::IBundleLink*> CParachutePool::GetBundleLinks() const
{
    std::vector<const OrvaneEngine::IBundleLink*> links;
    for (const OrvaneEngine::CBundleLink& link : _templates)
    {
        // The pointers lead into the pool's own template list and hold only while that list is
        // unchanged.
        links.push_back(&link);
    }
    return links;
}

} // namespace Morvik
