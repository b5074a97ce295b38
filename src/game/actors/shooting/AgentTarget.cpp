/*
 * Presents an agent as something others can shoot at, answering from its character model where to
 * aim and where a miss should go. Setup supplies the model, and IsValid should be asked first:
 * without a model, Transform and HitBodyPart throw instead of returning a place.
 */
#include "game/actors/shooting/AgentTarget.h"

#include "platform/core/RandomSource.h"
#include "data/missions/EBodyPart.h"
#include "game/actors/health/AgentHealth.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"

namespace Morvik
{

void CAgentTarget::Setup(CCharacterModel& model)
{
    _model = model;
}

bool CAgentTarget::IsValid() const
{
    return _model && !_health.IsDead();
}

Platform::CTransform& CAgentTarget::Transform()
{
    if (!_model)
    {
        throw Platform::CReferenceError("the target of a released agent has no place");
    }
    return _model->Transform();
}

ServerData::EBodyPart CAgentTarget::GetHitPart()
{
    return ServerData::EBodyPart::UpperBody;
}

CCharacterBodyPart& CAgentTarget::HitBodyPart() const
{
    if (!_model)
    {
        throw Platform::CReferenceError("the target of a released agent has no body");
    }
    return _model->BodyPartsCollection().GetBodyPart(ServerData::EBodyPart::UpperBody);
}

Platform::vec3 CAgentTarget::GetMissPoint()
{
    using ServerData::EBodyPart;
    struct SMiss
    {
        EBodyPart Part;
        // Multiplies the bone's right axis, so -1 moves the point to the left and 1 to the right.
        int Side;
    };
    // One unit beside a limb, or above the head (side 0).
    static constexpr SMiss Misses[] = {{EBodyPart::LeftUpperArm, -1}, {EBodyPart::LeftLowerArm, -1}, {EBodyPart::LeftUpperLeg, -1},
                                       {EBodyPart::LeftLowerLeg, -1}, {EBodyPart::Head, 0},          {EBodyPart::RightUpperArm, 1},
                                       {EBodyPart::RightLowerArm, 1}, {EBodyPart::RightUpperLeg, 1}, {EBodyPart::RightLowerLeg, 1}};
    // The 9 must match the number of rows in Misses, so change both together.
    const SMiss& miss = Misses[Platform::CRandomSource::Global().Next(9)];
    auto& collection = _model->BodyPartsCollection();
    if (!collection.HasBodyPart(miss.Part))
    {
        // A model may lack the drawn part; the miss then goes two units above the agent's own
        // position.
        return Transform().Position() + Transform().Up() * 2.0f;
    }
    const Platform::CTransform& bone = collection.GetBodyPart(miss.Part).BoneTransform();
    // With a bone at (0, 1.4, 0), right axis (1, 0, 0) and side -1, the point is (-1, 1.4, 0).
    return miss.Side == 0 ? bone.Position() + bone.Up() : bone.Position() + bone.Right() * static_cast<float>(miss.Side);
}

} // namespace Morvik
