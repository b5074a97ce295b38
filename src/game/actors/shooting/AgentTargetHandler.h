#pragma once

#include "platform/core/lifetime/Ref.h"

#include <memory>

namespace Morvik
{

class CAgentState;
class CEntityTargetHandler;
class CTargetsHandler;
class ITargetable;

/// An agent's or a drone's current target: kept while valid, chosen again while it waits or mans a gun.
class CAgentTargetHandler final
{
public:
    CAgentTargetHandler(CTargetsHandler& targetsHandler, CAgentState& state, bool isEnemy);
    ~CAgentTargetHandler();

    void Tick();
    bool HasValidTarget() const;
    void TryRefreshTarget();
    /// Null when there is none or it is gone.
    ITargetable* CurrentTarget() const;
    void SetCurrentTarget(Platform::CRef<ITargetable> target);

private:
    std::unique_ptr<CEntityTargetHandler> _entityTargetHandler;
    CAgentState& _state;
};

} // namespace Morvik
