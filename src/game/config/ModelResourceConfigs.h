#pragma once

#include "engine/bundles/BundleLink.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionScriptIds.h"

#include <string>

namespace Morvik
{

/// What shows one kind of character model: its template in the content bundles, the shots of its shooting
/// animation and the picture of a target to eliminate.
struct CCharacterModelConfig
{
    ServerData::ECharacterModelId Id = ServerData::ECharacterModelId::None;
    OrvaneEngine::CBundleLink ModelLink;
    /// Shots the shooting animation fires per pass.
    int ShootAnimationCount = 1;
    std::string TargetEliminationTexture;
};

/// What shows one kind of vehicle or drone: its template in the content bundles.
struct CVehicleModelConfig
{
    ServerData::EVehicleId Id = ServerData::EVehicleId::None;
    OrvaneEngine::CBundleLink ModelLink;
};

} // namespace Morvik
