/*
 * Holds the sky and fog values and lists the component among the enabled environments from
 * OnEnable() to OnDisable(). The destructor removes it too, so that the list keeps no pointer to a
 * destroyed environment.
 */
#include "platform/render/lighting/Environment.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"

namespace Platform
{

REGISTER_COMPONENT(CEnvironment);

CEnvironment::~CEnvironment()
{
    CEnabledComponents<CEnvironment>::Remove(*this);
}

void CEnvironment::SetSky(vec3 horizon, vec3 zenith, vec3 ground)
{
    _horizonColor = horizon;
    _zenithColor = zenith;
    _groundColor = ground;
}

void CEnvironment::SetSunGlow(vec3 color, float size)
{
    _sunGlowColor = color;
    _sunGlowSize = size;
}

void CEnvironment::OnEnable()
{
    CEnabledComponents<CEnvironment>::Add(*this);
}

void CEnvironment::OnDisable()
{
    CEnabledComponents<CEnvironment>::Remove(*this);
}

} // namespace Platform
