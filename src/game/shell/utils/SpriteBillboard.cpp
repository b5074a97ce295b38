/*
 * Copies the rotation of each camera about to render onto the object, through a handler connected
 * only between enable and disable.
 */
#include "game/shell/utils/SpriteBillboard.h"

#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Morvik
{

void CSpriteBillboard::OnEnable()
{
    _registration = std::make_unique<CRegistration>();
    Platform::CCamera::BeforeRender().Connect(*_registration, [this](Platform::CCamera& camera) { FaceCamera(camera); });
}

void CSpriteBillboard::OnDisable()
{
    _registration.reset();
}

void CSpriteBillboard::FaceCamera(Platform::CCamera& camera)
{
    // Taking the rotation leaves the sprite parallel to the view plane.
    Transform().SetRotation(camera.Transform().Rotation());
}

REGISTER_COMPONENT(CSpriteBillboard);

} // namespace Morvik
