#pragma once

#include <optional>
#include <string>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
enum class EMissionLocationId : int;
enum class EMissionType : int;
enum class EWeaponPartType : int;
enum class EBodyPart : int;
} // namespace ServerData

namespace Morvik
{

/// Builds the language file's keys of the texts that many screens share: mission objectives and kinds, chapter and
/// location names, weapon parts and the body parts a hit names.
class CTranslationProvider final
{
public:
    explicit CTranslationProvider(OrvaneEngine::ITranslation& translation) : Translation(translation) {}

    /// Nothing for a mission without a kind, which is logged as an error.
    std::optional<std::string> GetMissionObjectiveText(ServerData::EMissionType type) const;
    /// The word for a chapter, a blank and its number.
    std::string GetChapterName(int chapter) const;
    /// The name of a campaign location (a country or a region).
    std::string GetLocationName(ServerData::EMissionLocationId location) const;
    std::string GetMissionTypeName(ServerData::EMissionType type) const;
    std::string GetWeaponPartName(ServerData::EWeaponPartType part) const;
    /// The region a hit names, the toes counting as feet; a part without a region reads "None".
    std::string GetSimplifyBodyPartName(ServerData::EBodyPart part) const;

    OrvaneEngine::ITranslation& Translation;
};

} // namespace Morvik
