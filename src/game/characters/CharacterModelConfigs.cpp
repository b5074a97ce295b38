#include "game/characters/CharacterModelConfigs.h"

#include "game/shell/ResourceConfigs.h"
#include "platform/core/EnumNames.h"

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
    // The models made so far; the others join as their templates are made.
    for (auto id : {ServerData::ECharacterModelId::AirportBasic, ServerData::ECharacterModelId::InsurgentBasic,
                    ServerData::ECharacterModelId::AllySoldier, ServerData::ECharacterModelId::InsurgentBandana})
    {
        CCharacterModelConfig config;
        config.Id = id;
        const std::string name(Platform::EnumName(id));
        config.ModelLink =
            OrvaneEngine::CBundleLink(FirstCharacterBundle + static_cast<int>(id) - 1, "templates/characters/" + name + ".json");
        config.ShootAnimationCount = ShotsPerShootingClip;
        configs.CharacterModels.Insert(id, config);
    }
}

} // namespace Morvik
