/*
 * Maps each zone of a model to its body part and passes the agent's services on to all of them.
 * Setup, the lookups and DetachAllArmor each go through Build, so no caller has to build the map
 * first. The map is filled once and kept across agents, while Setup binds the same parts anew to
 * the agent it is given.
 */
#include "game/characters/CharacterBodyPartCollection.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "game/characters/CharacterBodyPart.h"

#include <stdexcept>

namespace Morvik
{

void CCharacterBodyPartCollection::Build()
{
    // The flag marks the search as done, not a filled map, so a model without parts is not
    // searched again.
    if (_built)
    {
        return;
    }
    _built = true;
    for (CCharacterBodyPart* part : Object().GetComponentsInChildren<CCharacterBodyPart>())
    {
        // On a duplicate, emplace keeps the first part and returns its slot, which lets the error
        // name both objects. Parts left at the zone None share a key too, so two of them clash.
        auto [slot, added] = _bodyPartDictionary.emplace(part->Part(), part);
        if (!added)
        {
            throw std::logic_error(Platform::Format("Character model {0} has two body parts {1}: {2} and {3}", Object().Name(),
                                                    Platform::EnumName(part->Part()), slot->second->Object().Name(),
                                                    part->Object().Name()));
        }
    }
}

const std::map<ServerData::EBodyPart, CCharacterBodyPart*>& CCharacterBodyPartCollection::BodyParts()
{
    Build();
    return _bodyPartDictionary;
}

void CCharacterBodyPartCollection::Setup(CAgentHealth& agentHealth, const ServerData::CCharacterConfig& characterConfig,
                                         const CSnipeTutorialStateProvider& tutorialStateProvider, CCharacterVisual& characterVisual,
                                         CAgentAlerter& agentAlerter)
{
    for (auto& [zone, part] : BodyParts())
    {
        const float resistance = GetPartResistance(zone, characterConfig);
        // The collection's own transform serves as the model transform for its parts.
        part->Setup(Platform::CComponent::Transform(), agentHealth, CameraFocusTransform(), agentAlerter, characterVisual, resistance,
                    tutorialStateProvider, *this);
    }
}

CCharacterBodyPart& CCharacterBodyPartCollection::GetBodyPart(ServerData::EBodyPart part)
{
    Build();
    auto found = _bodyPartDictionary.find(part);
    // Callers that cannot be sure of the zone ask HasBodyPart first, as this lookup throws instead
    // of returning null.
    if (found == _bodyPartDictionary.end())
    {
        throw std::out_of_range(Platform::Format("Unknown body part - {0}", Platform::EnumName(part)));
    }
    return *found->second;
}

bool CCharacterBodyPartCollection::HasBodyPart(ServerData::EBodyPart part)
{
    Build();
    return _bodyPartDictionary.contains(part);
}

void CCharacterBodyPartCollection::DetachAllArmor(Platform::vec3 direction)
{
    for (auto& [zone, part] : BodyParts())
    {
        // Each part checks its own armour, so bare zones pass through unchanged.
        part->TryDetachArmor(direction);
    }
}

float CCharacterBodyPartCollection::GetPartResistance(ServerData::EBodyPart bodyPart, const ServerData::CCharacterConfig& characterConfig)
{
    using ServerData::EBodyPart;
    // Many zones share four config values: the hands value covers the whole arm, and the legs
    // value runs from upper leg to toe. With LegsResistance at 0.3, LeftFoot gets 0.3.
    switch (bodyPart)
    {
    case EBodyPart::Head:
        return characterConfig.HeadResistance;
    case EBodyPart::UpperBody:
    case EBodyPart::LowerBody:
        return characterConfig.BodyResistance;
    case EBodyPart::LeftUpperArm:
    case EBodyPart::LeftLowerArm:
    case EBodyPart::RightUpperArm:
    case EBodyPart::RightLowerArm:
    case EBodyPart::LeftHand:
    case EBodyPart::RightHand:
        return characterConfig.HandsResistance;
    case EBodyPart::LeftUpperLeg:
    case EBodyPart::LeftLowerLeg:
    case EBodyPart::RightUpperLeg:
    case EBodyPart::RightLowerLeg:
    case EBodyPart::LeftFoot:
    case EBodyPart::RightFoot:
    case EBodyPart::LeftToe:
    case EBodyPart::RightToe:
        return characterConfig.LegsResistance;
    default:
        // A zone outside the groups, such as None, is logged and takes full damage; setup of the
        // other zones goes on.
        Platform::LogError("Unknown body part {}", Platform::EnumName(bodyPart));
        return 0;
    }
}

Platform::CTransform& CCharacterBodyPartCollection::CameraFocusTransform() const
{
    // The focus object is optional; without it the camera looks at the collection's own transform.
    Platform::CObject* focus = _cameraFocusTransform.Get();
    return focus ? focus->Transform() : Platform::CComponent::Transform();
}

REGISTER_COMPONENT(CCharacterBodyPartCollection);

} // namespace Morvik
