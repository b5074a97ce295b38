#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/BundledPool.h"
#include "data/missions/MissionScriptIds.h"
#include "game/ui/markers/agents/UiAgent.h"

#include <map>
#include <vector>

namespace Morvik
{

class CUiAgentCollection;

/// The pool of one kind of screen marker; its template comes from a bundle.
class CUiEnemyPool final : public OrvaneEngine::CBundledPool<CUiAgent>
{
};

/// Which pool serves a kind of actor.
class CUiPool
{
public:
    ServerData::EShowAgentType ShowAgentType() const { return _showAgentType; }
    CUiEnemyPool& Pool() const { return *_pool; }

private:
    ServerData::EShowAgentType _showAgentType = ServerData::EShowAgentType::None;
    Platform::CRef<CUiEnemyPool> _pool;

    AUTHORED_FIELDS(CUiPool, _showAgentType, _pool)
};

/// The HUD's marker pools by kind of actor. The mission HUD is made after the scene's services, so the pools make
/// themselves known to the scene's marker collection once they are ready.
class CUiEnemyPools final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUiAgentCollection* agentCollection) { _agentCollection = agentCollection; }
    /// Builds the lookup; a kind listed twice is a fault of the layout.
    void Initialize() override;

    /// A marker from that kind's pool, or null when no pool serves it.
    CUiAgent* GetOrDefault(ServerData::EShowAgentType type);
    void Return(CUiAgent& marker);
    /// Where the HUD's buttons and panels that are switched on stand, in canvas units: the edge arrows keep clear of them.
    /// The list is the pools' own, filled again on each call, so the markers placed every frame allocate nothing.
    const std::vector<Platform::SRect>& KeepClearRects() const;

private:
    std::vector<CUiPool> _uiPools;
    std::vector<Platform::CRef<Platform::CRectTransform>> _keepClearOf;
    std::map<ServerData::EShowAgentType, CUiEnemyPool*> _poolsDictionary;
    Platform::CServiceRef<CUiAgentCollection> _agentCollection;
    mutable std::vector<Platform::SRect> _keepClearRects;

    AUTHORED_FIELDS(CUiEnemyPools, _uiPools, _keepClearOf)
};

} // namespace Morvik
