/*
 * Keeps the list of enabled decals in step with each decal's life, the destructor covering one
 * destroyed while still enabled.
 */
#include "platform/render/renderers/Decal.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"

namespace Platform
{

REGISTER_COMPONENT(CDecal);

CDecal::~CDecal()
{
    CEnabledComponents<CDecal>::Remove(*this);
}

void CDecal::OnEnable()
{
    CEnabledComponents<CDecal>::Add(*this);
}

void CDecal::OnDisable()
{
    CEnabledComponents<CDecal>::Remove(*this);
}

} // namespace Platform
