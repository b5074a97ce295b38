#include "game/characters/CharacterModelConfigs.h"

#include "game/shell/ResourceConfigs.h"
#include "platform/core/EnumNames.h"

#include <algorithm>
#include <array>

namespace Morvik
{

namespace
{
/// Character bundles are numbered from 10000 by model id, each holding the model's template.
constexpr int FirstCharacterBundle = 10000;
/// The shooting clips raise their shot three times a pass.
constexpr int ShotsPerShootingClip = 3;
/// The models whose templates are made; the others have a config without a model, and a mission that needs one
/// cannot be prepared.
constexpr std::array MadeModels{ServerData::ECharacterModelId::AirportBasic,
                                ServerData::ECharacterModelId::InsurgentBasic,
                                ServerData::ECharacterModelId::AllySoldier,
                                ServerData::ECharacterModelId::InsurgentBandana,
                                ServerData::ECharacterModelId::WhiteCamoSoldierBasic,
                                ServerData::ECharacterModelId::WhiteCamoSoldierHelmet,
                                ServerData::ECharacterModelId::ParamilitarySoldierBasic,
                                ServerData::ECharacterModelId::ParamilitarySoldierCap};
} // namespace

void FillCharacterModelResourceConfigs(CResourceConfigs& configs)
{
    for (int value = static_cast<int>(ServerData::ECharacterModelId::AirportBasic);
         value <= static_cast<int>(ServerData::ECharacterModelId::CartelMemberVest); ++value)
    {
        const auto id = static_cast<ServerData::ECharacterModelId>(value);
        CCharacterModelConfig config;
        config.Id = id;
        if (std::ranges::find(MadeModels, id) != MadeModels.end())
        {
            const std::string name(Platform::EnumName(id));
            config.ModelLink = OrvaneEngine::CBundleLink(FirstCharacterBundle + value - 1, "templates/characters/" + name + ".json");
        }
        config.ShootAnimationCount = ShotsPerShootingClip;
        configs.CharacterModels.Insert(id, config);
    }
}

} // namespace Morvik
