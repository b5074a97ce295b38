#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"

#include <vector>

namespace Morvik
{

class CGoreHeadshotValueProvider;
class CImpact;
class CImpactCollection;

/// A character's head: hidden, with a headshot impact in its place, when a head hit kills with gore switched on.
class CCharacterHead final : public Platform::CComponent, public OrvaneEngine::IOnReturnToPool
{
public:
    /// Both are optional: a model made where neither is bound simply shows no gore.
    void Inject(CImpactCollection* impactCollection, CGoreHeadshotValueProvider* goreHeadshotValueProvider)
    {
        _impactCollection = impactCollection;
        _goreHeadshotValueProvider = goreHeadshotValueProvider;
    }

    void TryActivateGoreHeadshot();
    void SetHeadRenderersActive(bool active);
    void OnReturnToPool() override;

private:
    Platform::CRef<Platform::CObject> _headTransform;
    std::vector<Platform::CRef<Platform::CObject>> _headRendererObjects;
    Platform::CServiceRef<CImpactCollection> _impactCollection;
    Platform::CServiceRef<CGoreHeadshotValueProvider> _goreHeadshotValueProvider;
    Platform::CRef<CImpact> _bloodVfx;
    bool _active = true;

    AUTHORED_FIELDS(CCharacterHead, _headTransform, _headRendererObjects)
};

} // namespace Morvik
