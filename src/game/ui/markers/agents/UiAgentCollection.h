#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/ui/markers/agents/UiEnemyElement.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUiAgent;
class CUiEnemyPools;
struct CGameModeDeactivatedSignal;
struct CGetActiveUiEnemyCollectionRequest;
struct CGetActiveUiEnemyCollectionResponse;
struct CZoomEndSignal;
struct CZoomSwitchSignal;

/// Hands the mission's actors their screen markers, one pool per kind, and keeps every marker handed out on the
/// same visibility: the open view, the zoomed scope, or nothing while the kill camera runs.
class CUiAgentCollection final : public IShowAgentProvider, public Platform::CLifetimeOwner
{
public:
    explicit CUiAgentCollection(OrvaneEngine::IEventBus& eventBus);

    IShowAgent* Get(ServerData::EShowAgentType type) override;
    void Return(IShowAgent& marker) override;
    void SetBulletTime(bool bulletTime);

    void Refresh();
    void RefreshVisibility();
    void Clear();
    /// The pools, once the HUD that holds them is made; until then every kind gets a marker that shows nothing.
    void SetPools(CUiEnemyPools* pools);

    EUiEnemyVisibility CurrentVisibility() const { return _visibility; }
    const std::vector<Platform::CRef<CUiAgent>>& Markers() const { return _uiEnemies; }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void OnZoomEnd(const CZoomEndSignal& signal);
    CGetActiveUiEnemyCollectionResponse GetCollection(const CGetActiveUiEnemyCollectionRequest& request);

    Platform::CRef<CUiEnemyPools> _uiEnemyPool;
    OrvaneEngine::IEventBus& _eventBus;
    std::vector<Platform::CRef<CUiAgent>> _uiEnemies;
    bool _zoomed = false;
    bool _bulletTime = false;
    EUiEnemyVisibility _visibility = EUiEnemyVisibility::Visible;
};

} // namespace Morvik
