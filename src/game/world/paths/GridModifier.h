#pragma once

#include "platform/content/Fields.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Morvik
{

/// Cuts a vehicle's wreck out of the mission's graph so agents path around it, and can put it back. The collider only
/// gives the area: it stays disabled except while its bounds are read.
class CGridModifier final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override;

    /// Cuts the collider's world bounds out of the graph, in place of its previous cut-out.
    void CutOut();
    /// Restores what the last cut-out changed; nothing without one.
    void Revert();
    /// Forgets the last cut-out without restoring it.
    void Clear();

    bool HasCutOut() const { return static_cast<bool>(_guo); }

private:
    Platform::CRef<Platform::CCollider> _collider;
    Platform::SNavObstacle _guo;

    AUTHORED_FIELDS(CGridModifier, _collider)
};

} // namespace Morvik
