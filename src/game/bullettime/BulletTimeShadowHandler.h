#pragma once

#include "platform/core/lifetime/ServiceRef.h"

namespace Platform
{
class CGraphicsQuality;
}

namespace Morvik
{

/// Shortens the sun's shadow distance during the kill camera's approach, so the close-up gets sharp shadows, and puts
/// it back afterwards.
class CBulletTimeShadowHandler final
{
public:
    CBulletTimeShadowHandler(Platform::CGraphicsQuality* quality, float minimalShadowDistance)
        : _asset(quality), _minimalShadowDistance(minimalShadowDistance)
    {
    }

    void UpdateInitialShadowDistance();
    void SetShadowDistance(float t);
    void SetInitialShadowDistance();

private:
    void Apply(float distance);

    Platform::CServiceRef<Platform::CGraphicsQuality> _asset;
    float _minimalShadowDistance;
    float _initialShadowDistance = 0;
};

} // namespace Morvik
