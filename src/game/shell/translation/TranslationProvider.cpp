/*
 * Turns mission, chapter, weapon and body-part values into translation keys and looks them up.
 * Names go through TextOf, which falls back to the key, while a missing mission objective reaches
 * the caller as an empty optional. Mission, location and weapon-part values enter their keys as
 * numbers, so renumbering an enumerator would point it at another text. Body parts have named keys
 * instead.
 */
#include "game/shell/translation/TranslationProvider.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/EBodyPart.h"
#include "data/weapons/EWeaponPartType.h"

namespace Morvik
{

using ServerData::EBodyPart;

namespace
{

// A missing text yields its key, so the caller gets, say, "Mission.Type.3" rather than an empty
// string.
std::string TextOf(const OrvaneEngine::ITranslation& translation, const std::string& key)
{
    return translation.GetText(key).value_or(key);
}

// Several parts share a key: both halves of the torso give the body, and each toe gives its foot.
// Null means the part has no region.
const char* BodyPartKey(EBodyPart part)
{
    switch (part)
    {
    case EBodyPart::Head:
        return "Agent.BodyPart.Head";
    case EBodyPart::UpperBody:
    case EBodyPart::LowerBody:
        return "Agent.BodyPart.Body";
    case EBodyPart::LeftUpperArm:
        return "Agent.BodyPart.LeftUpperArm";
    case EBodyPart::LeftLowerArm:
        return "Agent.BodyPart.LeftForeArm";
    case EBodyPart::RightUpperArm:
        return "Agent.BodyPart.RightUpperArm";
    case EBodyPart::RightLowerArm:
        return "Agent.BodyPart.RightLowerArm";
    case EBodyPart::LeftUpperLeg:
        return "Agent.BodyPart.LeftUpperLeg";
    case EBodyPart::LeftLowerLeg:
        return "Agent.BodyPart.LeftLowerLeg";
    case EBodyPart::RightUpperLeg:
        return "Agent.BodyPart.RightUpperLeg";
    case EBodyPart::RightLowerLeg:
        return "Agent.BodyPart.RightLowerLeg";
    case EBodyPart::LeftHand:
        return "Agent.BodyPart.LeftHand";
    case EBodyPart::RightHand:
        return "Agent.BodyPart.RightHand";
    case EBodyPart::LeftFoot:
    case EBodyPart::LeftToe:
        return "Agent.BodyPart.LeftFoot";
    case EBodyPart::RightFoot:
    case EBodyPart::RightToe:
        return "Agent.BodyPart.RightFoot";
    default:
        return nullptr;
    }
}

} // namespace

std::optional<std::string> CTranslationProvider::GetMissionObjectiveText(ServerData::EMissionType type) const
{
    if (type == ServerData::EMissionType::None)
    {
        Platform::LogError("Mission type is None!");
        return std::nullopt;
    }
    // The result is also empty when the key has no text, and that case is not logged here.
    return Translation.GetText(Platform::Format("Mission.Objective.{0}", static_cast<int>(type)));
}

std::string CTranslationProvider::GetChapterName(int chapter) const
{
    // With the text "Chapter", chapter 3 gives "Chapter 3"; with no text it gives "Chapter.Name
    // 3".
    return Platform::Format("{0} {1}", TextOf(Translation, "Chapter.Name"), chapter);
}

std::string CTranslationProvider::GetLocationName(ServerData::EMissionLocationId location) const
{
    return TextOf(Translation, Platform::Format("Mission.Location.Name.{0}", static_cast<int>(location)));
}

std::string CTranslationProvider::GetMissionTypeName(ServerData::EMissionType type) const
{
    return TextOf(Translation, Platform::Format("Mission.Type.{0}", static_cast<int>(type)));
}

std::string CTranslationProvider::GetWeaponPartName(ServerData::EWeaponPartType part) const
{
    return TextOf(Translation, Platform::Format("Weapon.Part.Name.{0}", static_cast<int>(part)));
}

std::string CTranslationProvider::GetSimplifyBodyPartName(EBodyPart part) const
{
    const char* key = BodyPartKey(part);
    // This "None" is a fixed literal that does not pass through the translation.
    return key ? TextOf(Translation, key) : std::string("None");
}

} // namespace Morvik
