/*
 * Finds the pool for a kind of actor, lends markers from it and takes them back by the marker's
 * own kind. Initialize comes first: it fills the lookup and only then makes the pools known to the
 * collection, which can ask for markers from that moment on. The HUD areas to avoid are gathered
 * separately, on request.
 */
#include "game/ui/markers/agents/UiEnemyPools.h"

#include "platform/content/Template.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "game/ui/markers/agents/UiAgentCollection.h"

#include <stdexcept>
#include <string>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiEnemyPool);
REGISTER_COMPONENT(CUiEnemyPools);

void CUiEnemyPools::Initialize()
{
    _poolsDictionary.clear();
    for (const auto& entry : _uiPools)
    {
        // For a repeated kind emplace keeps the first entry and reports false.
        if (!_poolsDictionary.emplace(entry.ShowAgentType(), &entry.Pool()).second)
        {
            throw std::logic_error("two marker pools serve " + std::string(EnumName(entry.ShowAgentType())));
        }
    }
    if (_agentCollection)
    {
        _agentCollection->SetPools(this);
    }
}

CUiAgent* CUiEnemyPools::GetOrDefault(ServerData::EShowAgentType type)
{
    auto found = _poolsDictionary.find(type);
    return found == _poolsDictionary.end() ? nullptr : &found->second->Get();
}

void CUiEnemyPools::Return(CUiAgent& marker)
{
    auto found = _poolsDictionary.find(marker.ShowAgentType());
    // A marker whose kind has no pool is left untouched.
    if (found != _poolsDictionary.end())
    {
        found->second->Return(marker);
    }
}

const std::vector<SRect>& CUiEnemyPools::KeepClearRects() const
{
    // Clearing keeps the capacity for reuse. The caller holds a reference to this same list, so
    // the next call changes what it sees.
    _keepClearRects.clear();
    for (const auto& rect : _keepClearOf)
    {
        if (rect->Object().ActiveInHierarchy())
        {
            _keepClearRects.push_back(rect->WorldRect());
        }
    }
    return _keepClearRects;
}

} // namespace Morvik
