/*
 * Passes hits on attached armour to the body part behind it, and moves the piece between hanging
 * on the model and flying free. Detach saves the hanging pose the first time, and OnReturnToPool
 * restores it.
 */
#include "game/characters/CharacterArmoredPart.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/hits/HitInfo.h"

namespace Morvik
{

namespace
{
// Draws from the cube until a point falls in the ball, which keeps the spread even; (0.9, 0.9, 0)
// has a squared length of 1.62 and is drawn again. About two draws are needed on average.
Platform::vec3 RandomInsideUnitSphere()
{
    auto& random = Platform::CRandomSource::Global();
    for (;;)
    {
        const Platform::vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f)
        {
            return point;
        }
    }
}
} // namespace

void CCharacterArmoredPart::Awake()
{
    if (!_rigidBody)
    {
        _rigidBody = GetComponent<Platform::CRigidBody>();
    }
}

bool CCharacterArmoredPart::TriggerShoot() const
{
    return _isAttached && _bodyPart && _bodyPart->TriggerShoot();
}

void CCharacterArmoredPart::Hit(const CHitInfo& hitInfo)
{
    // The armour's own collider stops every bullet, piercing and explosive ones too.
    if (_isAttached && _bodyPart)
    {
        _bodyPart->HitBlockedByArmor(hitInfo);
    }
}

void CCharacterArmoredPart::TryInitialize()
{
    if (_isInitialized)
    {
        return;
    }
    _isInitialized = true;
    _originalParent = Object().Parent();
    _originalLocalPosition = Platform::CComponent::Transform().LocalPosition();
    _originalLocalRotation = Platform::CComponent::Transform().LocalRotation();
}

void CCharacterArmoredPart::Detach(Platform::vec3 direction)
{
    if (!_isAttached)
    {
        return;
    }
    // Must come before SetParent, or the saved parent would be null.
    TryInitialize();
    _isAttached = false;
    Object().SetParent(nullptr, true);
    if (Platform::CRigidBody* body = _rigidBody.Get())
    {
        body->SetKinematic(false);
        const float length = glm::length(direction);
        // A near-zero direction cannot be normalised, so the piece just drops. At speed 3, (0, 3,
        // 4) gives (0, 1.8, 2.4).
        body->SetVelocity(length <= 1e-5f ? Platform::vec3(0) : direction / length * _detachSpeed);
        body->SetAngularVelocity(RandomInsideUnitSphere() * _detachAngularSpeed);
    }
}

void CCharacterArmoredPart::OnReturnToPool()
{
    if (_isAttached || !_isInitialized)
    {
        return;
    }
    if (Platform::CRigidBody* body = _rigidBody.Get())
    {
        body->SetVelocity(Platform::vec3(0));
        body->SetAngularVelocity(Platform::vec3(0));
        body->SetKinematic(true);
    }
    // The parent goes first because the saved pose is relative to it.
    Object().SetParent(_originalParent.Get(), false);
    Platform::CComponent::Transform().SetLocalPosition(_originalLocalPosition);
    Platform::CComponent::Transform().SetLocalRotation(_originalLocalRotation);
    _isAttached = true;
}

REGISTER_COMPONENT(CCharacterArmoredPart);

} // namespace Morvik
