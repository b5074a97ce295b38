#include "game/gun/GunScope.h"

#include "platform/content/Template.h"

namespace Morvik
{

std::shared_ptr<Platform::CMaterial> CGunScope::ScopeMaterial() const
{
    return _renderer->Material();
}

void CGunScope::Repaint(std::shared_ptr<Platform::CMaterial> material)
{
    _renderer->SetMaterial(std::move(material));
}

void CGunScope::SetSightsTint(Platform::vec4 colour)
{
    _renderer->Instance()._tint = colour;
}

REGISTER_COMPONENT(CGunScope);

} // namespace Morvik
