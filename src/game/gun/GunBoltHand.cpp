#include "game/gun/GunBoltHand.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Morvik
{

void CGunBoltHand::SetAnimatedFloat(std::string_view name, float value)
{
    if (name == ReachProperty)
    {
        // Smooth keys overshoot a little between a rest and a hold; the hand never goes past either end.
        _reach = std::clamp(value, 0.0f, 1.0f);
    }
}

Platform::vec3 CGunBoltHand::Target() const
{
    Platform::vec3 handle = _handle;
    if (_bolt)
    {
        const Platform::CTransform& bolt = _bolt->Transform();
        handle = bolt.LocalPosition() + bolt.LocalRotation() * _handle;
    }
    return glm::mix(_grip, handle + _hold, _reach);
}

void CGunBoltHand::LateUpdate()
{
    // After the animator has posed the bolt for this frame, so the hand keeps to the handle as it moves.
    Platform::CTransform& hand = Object().Transform();
    if (const Platform::vec3 target = Target(); target != hand.LocalPosition())
    {
        hand.SetLocalPosition(target);
    }
}

REGISTER_COMPONENT(CGunBoltHand);

} // namespace Morvik
