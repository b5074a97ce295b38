#include "game/characters/CharacterModelConfigs.h"

#include "platform/core/text/EnumNames.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"

namespace Morvik
{

namespace
{
/// Character bundles are numbered from 10000 by model id, each holding the model's template.
constexpr int FirstCharacterBundle = 10000;
/// The shooting clips raise their shot three times a pass.
constexpr int ShotsPerShootingClip = 3;
} // namespace

void FillCharacterModelResourceConfigs(CResourceConfigs& configs)
{
    for (int value = static_cast<int>(ServerData::ECharacterModelId::AirportBasic);
         value <= static_cast<int>(ServerData::ECharacterModelId::CartelMemberVest); ++value)
    {
        const auto id = static_cast<ServerData::ECharacterModelId>(value);
        const std::string name(Platform::EnumName(id));
        CCharacterModelConfig config;
        config.Id = id;
        config.ModelLink = OrvaneEngine::CBundleLink(FirstCharacterBundle + value - 1, "templates/characters/" + name + ".json");
        config.ShootAnimationCount = ShotsPerShootingClip;
        configs.CharacterModels.Insert(id, config);
    }
}

} // namespace Morvik
