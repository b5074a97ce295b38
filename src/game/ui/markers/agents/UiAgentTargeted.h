#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/pools/PooledObject.h"

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CAgentSkillHandler;

/// Watches how near the player's aim comes to a marked agent: an agent that can dodge jumps away from it.
class CUiAgentTargeted final : public Platform::CComponent, public OrvaneEngine::IOnReturnToPool
{
public:
    void Setup(CAgentSkillHandler* skillHandler) { _agentSkillHandler = skillHandler; }
    /// The agent stands that many units from the camera; the window near the crosshair narrows as it grows.
    void TryScan(float distance);
    /// Whether the marker's place lies in the window at that distance.
    static bool IsInScanWindow(Platform::vec2 anchored, float distance);
    void OnReturnToPool() override { _agentSkillHandler = nullptr; }

private:
    CAgentSkillHandler* _agentSkillHandler = nullptr;
    Platform::CRef<Platform::CRectTransform> _transform;
};

} // namespace Morvik
