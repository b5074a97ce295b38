/*
 * Gives access to one scope lens's renderer, through which its material is swapped and its reticle
 * tinted.
 */
#include "game/gun/GunScope.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Morvik
{

Platform::CMeshRenderer& CGunScope::MeshRenderer() const
{
    // An authored renderer wins; otherwise the object must carry one of its own.
    return _meshRenderer ? *_meshRenderer : Object().RequireComponent<Platform::CMeshRenderer>();
}

std::shared_ptr<Platform::CMaterial> CGunScope::ScopeMaterial() const
{
    return MeshRenderer().Material();
}

void CGunScope::Repaint(std::shared_ptr<Platform::CMaterial> scopeMaterial)
{
    MeshRenderer().SetMaterial(std::move(scopeMaterial));
}

void CGunScope::SetSightsTint(Platform::vec4 colour)
{
    // Goes through the renderer's Instance(), not through the material pointer that Repaint sets.
    MeshRenderer().Instance()._tint = colour;
}

REGISTER_COMPONENT(CGunScope);

} // namespace Morvik
