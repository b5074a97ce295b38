/*
 * Checks the pieces that prepare a mission or a menu: enemy health, the startup bracket, the
 * tutorial flag, scripted scene objects and the death zone. The tests are independent and build
 * their own world or scene. Those on the bus send a mode signal and look at the state before and
 * after it, since the signal, not the underlying change, is what triggers the update. Expected
 * health is read from the same weapon tables the provider uses, so retuning those tables does not
 * break the test.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "engine/events/RootEventBus.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfigBase.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/MissionEnemyHealthProvider.h"
#include "game/mission/MorvikStartupQueue.h"
#include "game/mission/SnipeTutorialStateProvider.h"
#include "game/mission/scene/DeathZone.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "MissionWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

TEST(CEnemyHealthTest, HealthClimbsAcrossTheChapterFromTheTiersLeastToItsMostDamage)
{
    struct SCase
    {
        int Index;
        float Expected;
    };
    // With ten missions the range is split into nine equal parts: index 3 gives 100 + 180 * 3 / 9
    // = 160, and index 9 reaches the full 280.
    for (const SCase& test : {SCase{0, 100.0f}, SCase{9, 280.0f}, SCase{3, 160.0f}})
    {
        EXPECT_FLOAT_EQ(CMissionEnemyHealthProvider::Interpolate(100.0f, 280.0f, test.Index, 10), test.Expected) << test.Index;
    }
    // A chapter with one mission has no range to divide, since count - 1 is zero, so the result
    // must be the minimum.
    EXPECT_FLOAT_EQ(CMissionEnemyHealthProvider::Interpolate(100.0f, 280.0f, 0, 1), 100.0f);
}

TEST(CEnemyHealthTest, AGrindingMissionMatchesThePlayersWeaponAndTheBaseIsTheFirstTiersLeast)
{
    MorvikTest::CMissionWorld world;
    CUser& user = world.Player.Get<CUser>();
    const CWeaponTierConfigBase& tiers = world.Player.Tables.Weapons.Tiers();
    const CMissionEnemyHealthProvider provider(world.Player.Get<CChapterVariantProvider>(), world.Player.Get<CNewGamePlusProvider>(), tiers,
                                               user);
    const CChapterConfig& chapter = world.FirstMission().ParentChapter();
    // The index 2 has no bearing here: a grinding mission takes the equipped weapon's damage
    // instead of a place in the chapter's range.
    EXPECT_FLOAT_EQ(provider.GetEnemyHealth(chapter, 2, EMissionType::Grinding),
                    user.Weapons().EquippedWeapon()->GetWeaponStatEffectiveValue(EWeaponStatId::Damage));
    EXPECT_FLOAT_EQ(provider.GetBaseEnemyHealth(), tiers.GetWeaponPartsConfig(1).GetStat(EWeaponStatId::Damage).MinValue());
    // Index 0 sits at the bottom of the range, so the result is the least damage of the tier the
    // chapter uses.
    EXPECT_FLOAT_EQ(provider.GetEnemyHealth(chapter, 0, EMissionType::Normal),
                    tiers.GetWeaponPartsConfig(chapter.UseWeaponTier()).GetStat(EWeaponStatId::Damage).MinValue());
}

TEST(CStartupBracketTest, OnlyTheMainMenuOpensAOneFrameBracket)
{
    MorvikTest::CMissionWorld world;
    std::vector<std::string> events;
    world.Player.Bus.Subscribe<CMorvikStartupQueueStartedSignal>([&](const auto&) { events.emplace_back("started"); });
    world.Player.Bus.Subscribe<CMorvikStartupQueueCompletedSignal>([&](const auto&) { events.emplace_back("completed"); });
    CMorvikStartupQueue queue(world.Cts, world.Player.Bus);
    queue.Initialize();
    EXPECT_EQ(queue.InputLock().Name(), "MorvikStartupQueue");
    EXPECT_TRUE(queue.InputLock().BlockBackButton());
    EXPECT_TRUE(queue.InputLock().AllowedObjects().empty());

    world.Player.Bus.Send(CGameModeLoadedSignal(world.Play(world.FirstMission())));
    // Six frames, enough for a bracket opened by mistake to both start and complete.
    world.Step(0.1f);
    EXPECT_TRUE(events.empty());

    // Loading the menu twice shows that the bracket opens again each time, which gives four events
    // in all.
    for (int load = 0; load < 2; ++load)
    {
        world.Player.Bus.Send(CGameModeLoadedSignal(std::make_shared<CMainMenuGameMode>()));
        EXPECT_EQ(events.back(), "started");
        // Start arrives while the signal is being sent and completion needs a frame; this step
        // runs exactly one.
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(events.back(), "completed");
    }
    EXPECT_EQ(events.size(), 4u);
}

TEST(CTutorialStateTest, TheFlagChangesOnlyWhenAModeIsActivated)
{
    MorvikTest::CMissionWorld world;
    CSnipeTutorialStateProvider provider;
    provider.Inject(world.Player.Bus, world.Player.Get<CUser>());
    provider.Initialize();
    EXPECT_FALSE(provider.IsTutorialMissionDone());
    world.Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission);
    // The provider answers from a stored copy, so completing the tutorial in the user's progress
    // does not show until the next mode activation.
    EXPECT_FALSE(provider.IsTutorialMissionDone());
    world.Player.Bus.Send(CGameModeActivatedSignal(std::make_shared<CMainMenuGameMode>()));
    EXPECT_TRUE(provider.IsTutorialMissionDone());
}

// The order of missionObjects fixes the indices used below: 0 is the van, 1 the barrel, 2 the car.
// Only the van is disabled by default. The root's height of -5 is also the death zone's height.
constexpr const char* MissionObjectsYaml = R"(
name: Objects
components:
  - type: CMissionObjectDisabler
    fields: {missionObjects: ["Van#CMissionObject", "Barrel#CMissionObject", "Car#CMissionObject"]}
  - type: CDeathZone
    fields: {useDeathZone: true}
position: [0, -5, 0]
children:
  - name: Van
    components: [{type: CMissionObject, fields: {sceneObject: ExplosiveVan_01, defaultDisabled: true}}]
  - name: Barrel
    components: [{type: CMissionObject, fields: {sceneObject: ExplosiveBarrel_01}}]
  - name: Car
    components: [{type: CMissionObject, fields: {sceneObject: PoliceCar_01}}]
)";

TEST(CMissionSceneTest, ObjectsFollowTheScriptAndTheDeathZoneReachesItsOwnHeight)
{
    Platform::CScene scene("Mission");
    Platform::CTemplateLoader loader;
    Platform::CObject& root = loader.Instantiate(Platform::ParseYaml(MissionObjectsYaml, "objects.yaml"), scene);
    auto& disabler = root.RequireComponent<CMissionObjectDisabler>();
    const std::vector<Platform::CRef<CMissionObject>>& objects = disabler.MissionObjects();
    ASSERT_EQ(objects.size(), 3u);

    // A default-disabled object that the script does not enable goes off even when it stood on in the scene; one that
    // neither list names keeps its state.
    const ESceneObject disable[] = {ESceneObject::ExplosiveBarrel_01};
    // The first list turns objects off and the second turns them on. The van is in neither list
    // here and goes off through its default, while the barrel goes off because it is named.
    disabler.DisableObjects(disable, {}, nullptr, {});
    EXPECT_FALSE(objects[0]->Object().ActiveSelf());
    EXPECT_FALSE(objects[1]->Object().ActiveSelf());
    EXPECT_TRUE(objects[2]->Object().ActiveSelf());
    const ESceneObject enable[] = {ESceneObject::ExplosiveVan_01};
    // Naming the van in the enable list overrides its default and brings it back on after the
    // earlier call switched it off.
    disabler.DisableObjects({}, enable, nullptr, {});
    EXPECT_TRUE(objects[0]->Object().ActiveSelf());

    OrvaneEngine::CRootEventBus bus;
    auto& zone = root.RequireComponent<CDeathZone>();
    zone.Inject(bus);
    zone.Initialize();
    const auto ask = [&](float height)
    { return bus.ProcessTask<CGetDeathZoneRequest, CGetDeathZoneResponse>(CGetDeathZoneRequest({0, height, 0})).value().IsInDeadZone; };
    // The boundary belongs to the zone: -5 and anything lower count as inside, while -4.9 is still
    // above it.
    EXPECT_TRUE(ask(-5.0f));
    EXPECT_TRUE(ask(-6.0f));
    EXPECT_FALSE(ask(-4.9f));
    // The bus was declared after the scene and would be destroyed first, so the zone that was
    // given it is taken down here while the bus still exists.
    scene.DestroyAll();
}

} // namespace
