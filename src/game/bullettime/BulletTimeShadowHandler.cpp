/*
 * Captures the current shadow distance, blends it toward the minimum and restores it; capture has
 * to come first, as both later steps start from that value.
 */
#include "game/bullettime/BulletTimeShadowHandler.h"

#include "platform/render/GraphicsQuality.h"

#include <algorithm>

namespace Morvik
{

// Callers check the asset first; writing back the whole settings keeps the other fields.
void CBulletTimeShadowHandler::Apply(float distance)
{
    Platform::SGraphicsSettings settings = _asset->Settings();
    settings.ShadowDistance = distance;
    _asset->SetSettings(settings);
}

void CBulletTimeShadowHandler::UpdateInitialShadowDistance()
{
    if (_asset)
    {
        _initialShadowDistance = _asset->Settings().ShadowDistance;
    }
}

void CBulletTimeShadowHandler::SetShadowDistance(float t)
{
    if (_asset)
    {
        // From 100 to a minimum of 20, t = 0.25 gives 80.
        Apply(_initialShadowDistance + std::clamp(t, 0.0f, 1.0f) * (_minimalShadowDistance - _initialShadowDistance));
    }
}

void CBulletTimeShadowHandler::SetInitialShadowDistance()
{
    if (_asset)
    {
        Apply(_initialShadowDistance);
    }
}

} // namespace Morvik
