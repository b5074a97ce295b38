#pragma once

#include "platform/content/Fields.h"
#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/scene/Component.h"
#include "game/vfx/VfxCollection.h"

#include <vector>

namespace Morvik
{

/// A body of water: what falls in makes a splash, once for each character however many of its bones go in.
class CRagdollWaterSplash final : public Platform::CComponent, public Platform::ITriggerListener
{
public:
    void Inject(CVfxCollection& vfxCollection) { _vfxCollection = &vfxCollection; }
    void OnTriggerEnter(Platform::CCollider& other) override;

private:
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
    std::vector<Platform::SUniqueId> _splashed;
};

} // namespace Morvik
