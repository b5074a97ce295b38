#pragma once

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/EventBus.h"
#include "game/bullets/HitHandler.h"
#include "game/bullets/PerkImpactVfxHandler.h"
#include "game/hits/ExplosionHandler.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/player/PlayerRotation.h"
#include "support/game/RigTemplates.h"

namespace MorvikTest
{

/// What a shot's hits go through, wired as the play-mode scene wires them: the effects' pool and collection, the
/// perks' impact effects, the player's look (where enemies see the shots come from), the hit handler and the blasts.
struct SHitChain
{
    SHitChain(Platform::CScene& scene, const Platform::CTemplateLoader& loader, OrvaneEngine::IEventBus& bus,
              Morvik::CMissionTargetCollection& targets, const Morvik::CGameplayConfig& config)
        : Pool(scene.CreateObject("Pool").AddComponent<Morvik::CVfxPool>()),
          Vfx(bus, Pool),
          Perks(Vfx),
          Rotation(loader.Instantiate(PlayerRotationTemplate(), scene).RequireComponent<Morvik::CPlayerRotation>()),
          Hits(targets, Perks, Rotation, bus),
          Blasts(bus, targets, Vfx, config)
    {
    }

    Morvik::CVfxPool& Pool;
    Morvik::CVfxCollection Vfx;
    Morvik::CPerkImpactVfxHandler Perks;
    Morvik::CPlayerRotation& Rotation;
    Morvik::CHitHandler Hits;
    Morvik::CExplosionHandler Blasts;
};

} // namespace MorvikTest
