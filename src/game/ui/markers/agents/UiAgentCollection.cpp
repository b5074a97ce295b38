#include "game/ui/markers/agents/UiAgentCollection.h"

#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/markers/agents/UiAgent.h"
#include "game/ui/markers/agents/UiEnemyPools.h"

#include <algorithm>

namespace Morvik
{

namespace Detail
{

/// The one marker that shows nothing: it keeps no state, so every actor without a marker can share it.
CUiEmpty& EmptyMarker()
{
    static CUiEmpty empty;
    return empty;
}

} // namespace Detail

CUiAgentCollection::CUiAgentCollection(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus)
{
    _eventBus.Subscribe(this, &CUiAgentCollection::OnGameModeDeactivated);
    _eventBus.Subscribe(this, &CUiAgentCollection::OnZoomSwitch);
    _eventBus.Subscribe(this, &CUiAgentCollection::OnZoomEnd);
    // The kill camera says when it starts and ends on the bus; its marks are switched off meanwhile.
    _eventBus.Subscribe<CBulletTimeSignal>(*this, [this](const CBulletTimeSignal& signal) { SetBulletTime(signal.IsActive); });
    _eventBus.AddTaskHandler(this, &CUiAgentCollection::GetCollection);
}

void CUiAgentCollection::SetPools(CUiEnemyPools* pools)
{
    _uiEnemyPool = pools;
}

IShowAgent* CUiAgentCollection::Get(ServerData::EShowAgentType type)
{
    CUiAgent* marker = _uiEnemyPool ? _uiEnemyPool->GetOrDefault(type) : nullptr;
    if (!marker)
    {
        return &Detail::EmptyMarker();
    }
    marker->SetVisibility(_visibility);
    _uiEnemies.push_back(marker);
    return marker;
}

void CUiAgentCollection::Return(IShowAgent& marker)
{
    auto* agent = dynamic_cast<CUiAgent*>(&marker);
    auto found = std::find(_uiEnemies.begin(), _uiEnemies.end(), agent);
    if (!agent || found == _uiEnemies.end())
    {
        return;
    }
    _uiEnemies.erase(found);
    if (_uiEnemyPool)
    {
        _uiEnemyPool->Return(*agent);
    }
}

void CUiAgentCollection::SetBulletTime(bool bulletTime)
{
    _bulletTime = bulletTime;
    Refresh();
}

void CUiAgentCollection::Refresh()
{
    _visibility = _bulletTime ? EUiEnemyVisibility::NotVisible : _zoomed ? EUiEnemyVisibility::ScopeVisible : EUiEnemyVisibility::Visible;
    RefreshVisibility();
}

void CUiAgentCollection::RefreshVisibility()
{
    // A copy: a marker may be handed back while it hears the news.
    auto markers = _uiEnemies;
    for (const auto& marker : markers)
    {
        marker->SetVisibility(_visibility);
    }
}

void CUiAgentCollection::Clear()
{
    while (!_uiEnemies.empty())
    {
        Return(*_uiEnemies.front());
    }
}

void CUiAgentCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    Clear();
    _zoomed = false;
    _bulletTime = false;
    _visibility = EUiEnemyVisibility::Visible;
}

void CUiAgentCollection::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    // Leaving the scope shows the open view's marks at once.
    if (!signal.IsZoomIn)
    {
        _zoomed = false;
        Refresh();
    }
}

void CUiAgentCollection::OnZoomEnd(const CZoomEndSignal& signal)
{
    // The scope's rule applies only once the scope is fully up.
    if (signal.IsZoomIn)
    {
        _zoomed = true;
        Refresh();
    }
}

CGetActiveUiEnemyCollectionResponse CUiAgentCollection::GetCollection(const CGetActiveUiEnemyCollectionRequest&)
{
    return CGetActiveUiEnemyCollectionResponse{&_uiEnemies};
}

} // namespace Morvik
