/*
 * Checks how the mission director moves through a script: when an event ends, when the next begins
 * and what is announced on the bus. The fixture plays the first mission and logs the wave indices
 * and last-death signals it hears, and the tests compare that log after killing enemies or
 * stepping game time. Until the tutorial mission is completed, the director waits for the
 * commentator to be hidden before each step, so tests about other matters mark it complete before
 * they start the script.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "data/missions/MissionWave.h"
#include "data/values/ETutorialType.h"
#include "game/hits/HitInfo.h"
#include "game/hostages/Hostage.h"
#include "game/hostages/HostageBinding.h"
#include "game/hostages/HostageCollection.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "SpineScene.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

// Builds a script of Normal waves from pairs of endInTime and a value. With true the value is a
// time in seconds, with false the share of enemies to kill: {true, 20} lasts 20 seconds at most,
// {false, 0.5} is over once half of them are dead. Start takes the script by reference, so the
// tests hold on to the returned pointer while the director plays it.
std::unique_ptr<CMissionVariantConfig> Script(std::vector<std::pair<bool, float>> waves)
{
    auto script = std::make_unique<CMissionVariantConfig>(EMissionVariant::Default, std::vector<EWaypointId>{}, std::nullopt);
    for (const auto& [endInTime, value] : waves)
    {
        script->AddMissionEvent(std::make_unique<CMissionWave>(endInTime, value, EMissionWaveType::Normal));
    }
    return script;
}

class CDirectorTest : public testing::Test
{
protected:
    CDirectorTest()
    {
        // Subscribed before Play, so that nothing sent from then on is missed by the log.
        Spine.World.Player.Bus.Subscribe<CLastAgentDeathSignal>([this](const CLastAgentDeathSignal&) { ++LastDeaths; });
        Spine.World.Player.Bus.Subscribe<CAgentsWaveStartedSignal>([this](const CAgentsWaveStartedSignal& s)
                                                                   { Waves.push_back(s.WaveIndex); });
        Spine.World.Play(Spine.World.FirstMission());
    }

    void CompleteTutorialMission() { Spine.World.Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission); }

    MorvikTest::CSpineScene Spine;
    int LastDeaths = 0;
    std::vector<int> Waves;
};

TEST_F(CDirectorTest, TwoKillWavesPlayInTurnAndTheLastDeathIsAnnouncedOnce)
{
    CompleteTutorialMission();
    const auto first = MorvikTest::AddEnemies(*Spine.Targets, 3);
    const auto script = Script({{false, 1.0f}, {false, 1.0f}});
    Spine.Start(*script);
    // The director's own key-drone chance is skipped at once; the first script wave is index 0.
    EXPECT_EQ(Waves, std::vector<int>{0});
    EXPECT_EQ(Spine.Director->WaveIndex(), 0);

    // Two of three dead falls short of the share of 1, so the wave goes on.
    first[0]->Die();
    first[1]->Die();
    EXPECT_EQ(Waves.size(), 1u);
    // Enemies added during a wave count toward it: with three more alive, the third death doesn't
    // end it.
    const auto second = MorvikTest::AddEnemies(*Spine.Targets, 3);
    first[2]->Die();
    EXPECT_EQ(Waves.size(), 1u);
    for (const auto& enemy : second)
    {
        enemy->Die();
    }
    // The sixth death ends wave 0. Wave 1 then starts with nobody alive and is over at once, and
    // as it closes the script, the last death is announced once and not once per wave.
    EXPECT_EQ(Waves, (std::vector<int>{0, 1}));
    EXPECT_EQ(LastDeaths, 1);
    // Ending the waves by hand announces the last death again, which takes the count from 1 to 2.
    Spine.Director->EndWavesEditor(true);
    EXPECT_EQ(LastDeaths, 2);
}

TEST_F(CDirectorTest, ATimedWaveEndsByGameTimeOrByItsKillsWhicheverComesFirst)
{
    CompleteTutorialMission();
    const auto enemies = MorvikTest::AddEnemies(*Spine.Targets, 2);
    const auto script = Script({{true, 20.0f}, {false, 1.0f}});
    Spine.Start(*script);
    // 19 of the 20 seconds leave the wave running; 1.1 more make 20.1 and end it, although both
    // enemies are still alive.
    Spine.Step(19.0f);
    EXPECT_EQ(Waves.size(), 1u);
    Spine.Step(1.1f);
    EXPECT_EQ(Waves.size(), 2u);

    // Killed off first: the later timer finds another event current and does nothing.
    Waves.clear();
    Spine.Start(*script);
    // The two enemies from the first half are still alive, so this third death alone doesn't clear
    // the field.
    MorvikTest::AddEnemies(*Spine.Targets, 1)[0]->Die();
    for (const auto& enemy : enemies)
    {
        enemy->Die();
    }
    EXPECT_EQ(Waves, (std::vector<int>{0, 1}));
    // Remembered before time moves past the wave's 20 seconds, so that a second announcement would
    // show.
    const int lastDeaths = LastDeaths;
    Spine.Step(21.0f);
    EXPECT_EQ(Waves.size(), 2u);
    EXPECT_EQ(LastDeaths, lastDeaths);
}

TEST_F(CDirectorTest, BeforeTheTutorialMissionEachStepWaitsForTheCommentator)
{
    MorvikTest::AddEnemies(*Spine.Targets, 1);
    const auto script = Script({{false, 1.0f}});
    Spine.Start(*script);
    // Even the step past the key-drone chance waits.
    EXPECT_TRUE(Waves.empty());
    // Releases the pending step; game time is then stepped so that the waiting director can go on.
    Spine.World.Player.Bus.Send(CTutorialCommentatorHiddenSignal());
    Spine.Step(0.1f);
    EXPECT_EQ(Waves, std::vector<int>{0});
}

TEST_F(CDirectorTest, KillsWhileTheCommentatorIsShownAdvanceTheScriptOnlyOnce)
{
    // Every kill past the share completes the wave again; the pending step must not be taken twice.
    const auto first = MorvikTest::AddEnemies(*Spine.Targets, 2);
    const auto script = Script({{false, 0.5f}, {false, 1.0f}, {false, 1.0f}});
    Spine.Start(*script);
    // This first release takes the director past the key-drone chance and into wave 0.
    Spine.World.Player.Bus.Send(CTutorialCommentatorHiddenSignal());
    Spine.Step(0.1f);
    ASSERT_EQ(Waves, std::vector<int>{0});
    // With a share of 0.5, the first of two deaths completes the wave. The second completes it
    // again while the step still waits for the commentator.
    first[0]->Die();
    first[1]->Die();
    // Someone has to be alive when wave 1 starts, or it would be over at once.
    MorvikTest::AddEnemies(*Spine.Targets, 1);
    Spine.World.Player.Bus.Send(CTutorialCommentatorHiddenSignal());
    Spine.Step(0.1f);
    // A step taken for each of the two kills would have led on to wave 2 and given {0, 1, 2}.
    EXPECT_EQ(Waves, (std::vector<int>{0, 1}));
    EXPECT_EQ(Spine.Director->WaveIndex(), 1);
}

TEST(CDirectorWithoutTutorialsTest, AGameWithoutItsTutorialsDoesNotWaitForACommentator)
{
    // False leaves the tutorials out. The tutorial mission isn't marked complete here, yet the
    // wave starts within Start, with no commentator signal and no time step.
    MorvikTest::CSpineScene spine(false);
    int waves = 0;
    spine.World.Player.Bus.Subscribe<CAgentsWaveStartedSignal>([&](const CAgentsWaveStartedSignal&) { ++waves; });
    spine.World.Play(spine.World.FirstMission());
    MorvikTest::AddEnemies(*spine.Targets, 1);
    const auto script = Script({{false, 1.0f}});
    spine.Start(*script);
    EXPECT_EQ(waves, 1);
}

TEST_F(CDirectorTest, AnEventWithoutAControllerIsRefusedByName)
{
    CompleteTutorialMission();
    class CUnknownEvent final : public IMissionEvent
    {
    public:
        float EndTimeInSec() const override { return 0.0f; }
    };
    auto script = Script({});
    script->AddMissionEvent(std::make_unique<CUnknownEvent>());
    EXPECT_THROW(
        {
            try
            {
                Spine.Start(*script);
            }
            catch (const std::exception& error)
            {
                EXPECT_NE(std::string(error.what()).find("Can't find mission event controller for"), std::string::npos);
                // Passed on after the text has been checked, because EXPECT_THROW has to see the
                // exception as well.
                throw;
            }
        },
        std::exception);
}

} // namespace

namespace
{

TEST_F(CDirectorTest, ATimedWaveOverAtItsStartLeavesNoTimerToCutTheNextEventShort)
{
    CompleteTutorialMission();
    Platform::CTemplateLoader loader;
    // Builds a collection with one hostage tied by a rope. References are written as an object
    // path, a # and a component type, and the rope's binding points back to its hostage and to its
    // own collider, which starts disabled.
    Platform::CObject& hostages = loader.Instantiate(
        Platform::ParseYaml(
            "name: Hostages\ncomponents: [{type: CHostageCollection, fields: {hostages: [Hostage#CHostage]}}]\n"
            "children:\n"
            "  - name: Hostage\n"
            "    components: [{type: CHostage, fields: {hostageId: FemaleIraq, binding: Hostage/Rope#CHostageBinding}}]\n"
            "    children:\n"
            "      - name: Rope\n"
            "        components: [{type: CBoxCollider, enabled: false},\n"
            "                     {type: CHostageBinding, fields: {hostage: Hostage#CHostage, collider: Hostage/Rope#CBoxCollider}}]\n",
            "hostages.yaml"),
        Spine.Scene);
    auto& collection = hostages.RequireComponent<CHostageCollection>();
    collection.Inject(Spine.World.Player.Bus);
    collection.Initialize();

    // Nothing is counted alive, so the timed wave is over as it starts and the rescue after it begins at once.
    auto script = Script({{true, 5.0f}});
    script->AddMissionEvent(std::make_unique<CHostageRescueEvent>(EHostageId::FemaleIraq));
    Spine.Start(*script);
    // Events are counted with the director's own key-drone chance as 0, so the timed wave is 1 and
    // the rescue 2. WaveIndex differs: it starts at the first wave of the script.
    EXPECT_EQ(Spine.Director->CurrentEventIndex(), 2);
    // 6 seconds go past the timed wave's 5; a timer still running would move the director on from
    // the rescue.
    Spine.Step(6.0f);
    EXPECT_EQ(Spine.Director->CurrentEventIndex(), 2);
    EXPECT_EQ(LastDeaths, 0);

    CHostage& hostage = *collection.GetHostages(EHostageId::FemaleIraq).front();
    hostage.Inject(Spine.World.Player.Bus);
    // Hitting the rope's binding frees the hostage. That ends the rescue, the last event of the
    // script, so the last death is announced although no agent was killed.
    hostage.Binding().Hit(
        CHitInfo(1, 0, nullptr, EDamageSourceType::Player, Platform::vec3(0), Platform::vec3(0, 0, 1), Platform::vec3(0), 50));
    EXPECT_EQ(LastDeaths, 1);
}

} // namespace
