/*
 * Lists the light among the enabled ones between OnEnable() and OnDisable(), with removal repeated
 * on destruction.
 */
#include "platform/render/lighting/Light.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Object.h"

namespace Platform
{

REGISTER_COMPONENT(CLight);

CLight::~CLight()
{
    CEnabledComponents<CLight>::Remove(*this);
}

vec3 CLight::Direction() const
{
    // Normalised so that the length of Forward() does not affect the result.
    return glm::normalize(Object().Transform().Forward());
}

void CLight::OnEnable()
{
    CEnabledComponents<CLight>::Add(*this);
}

void CLight::OnDisable()
{
    CEnabledComponents<CLight>::Remove(*this);
}

} // namespace Platform
