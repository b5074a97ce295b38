/*
 * Checks when the wave controller calls a wave complete, which role a wave gives its agents, how
 * random waves are drawn and which model stands for an elimination target. Deaths drive
 * completion: a fake dies, the collection counts it, and the controller raises EventCompleted once
 * the kill share is reached. The controller is initialized before a wave starts, and gets its
 * random waves through Setup before one is requested.
 */
#include "engine/events/RootEventBus.h"
#include "data/missions/MissionWave.h"
#include "game/actors/AgentFixture.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/mission/events/MissionWaveController.h"
#include "game/mission/events/WaveSpawnInfo.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "MissionFakes.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CFakeTarget;

namespace
{

class CWaveTest : public testing::Test
{
protected:
    CWaveTest()
    {
        Controller.Initialize();
        Controller.EventCompleted().Subscribe([this] { ++Completions; });
    }

    OrvaneEngine::CRootEventBus Bus;
    CMissionTargetCollection Collection{Bus};
    CMissionWaveController Controller{Collection, Bus};
    int Completions = 0;
};

TEST(CWaveKillShareTest, TheKillShareCountsEveryWaveOfTheMission)
{
    struct SCase
    {
        float KillPercent;
        int OwnDeathsToComplete;
    };
    // After an earlier wave of four, all dead: a half is reached at the wave's own start (4 of 8), three quarters
    // at the second of its own deaths (6 of 8).
    for (const SCase& test : {SCase{0.5f, 0}, SCase{0.75f, 2}, SCase{1.0f, 4}})
    {
        // Each case has a bus, collection and controller of its own, because the count runs over a
        // whole mission and would carry over into the next case.
        OrvaneEngine::CRootEventBus bus;
        CMissionTargetCollection collection{bus};
        CMissionWaveController controller{collection, bus};
        controller.Initialize();
        int completions = 0;
        // Subscribed before the wave starts, since the 0.5 case is already complete inside
        // StartEvent.
        controller.EventCompleted().Subscribe([&] { ++completions; });
        const auto addEnemies = [&collection]
        {
            std::vector<std::shared_ptr<CFakeTarget>> added{CFakeTarget::Enemy(), CFakeTarget::Enemy(), CFakeTarget::Enemy(),
                                                            CFakeTarget::Enemy()};
            // A vector of pointers to fakes does not convert to one of pointers to targets, so it
            // is copied element by element; the fakes are returned as such because the test needs
            // Die.
            collection.AddTarget(std::vector<std::shared_ptr<IMissionTarget>>(added.begin(), added.end()));
            return added;
        };
        for (const auto& enemy : addEnemies())
        {
            enemy->Die();
        }
        // Stands for the wave's own spawns, which its start registers.
        const auto own = addEnemies();
        const CMissionWave wave(false, test.KillPercent, EMissionWaveType::Normal);
        controller.StartEvent(wave, 1);
        int deaths = 0;
        // Stops at the first completion, so deaths ends as the number the wave needed. The limit
        // of four keeps the index inside own and ends the loop if no completion comes.
        while (completions == 0 && deaths < 4)
        {
            own[static_cast<std::size_t>(deaths++)]->Die();
        }
        EXPECT_EQ(deaths, test.OwnDeathsToComplete) << test.KillPercent;
        EXPECT_GE(completions, 1) << test.KillPercent;
        // The earlier wave's dead do not lower this number: with a share of 0.75, two of the
        // wave's own four have died and two remain.
        EXPECT_EQ(controller.RemainingEnemyCount(), 4 - deaths) << test.KillPercent;
    }
}

TEST_F(CWaveTest, AWaveTypeGivesItsCharactersTheirRole)
{
    EXPECT_EQ(CMissionWaveController::GetAgentType(EMissionWaveType::PrisonEscape), EAgentType::Runaway);
    EXPECT_EQ(CMissionWaveController::GetAgentType(EMissionWaveType::BossFight), EAgentType::Boss);
    EXPECT_EQ(CMissionWaveController::GetAgentType(EMissionWaveType::TargetElimination), EAgentType::TargetKill);
    // Defence and Normal have no role of their own, so both give a plain combatant.
    EXPECT_EQ(CMissionWaveController::GetAgentType(EMissionWaveType::Defence), EAgentType::Combatant);
    EXPECT_EQ(CMissionWaveController::GetAgentType(EMissionWaveType::Normal), EAgentType::Combatant);
}

TEST_F(CWaveTest, TwoRandomWavesInARowAreNeverTheSame)
{
    std::vector<std::unique_ptr<CMissionWave>> randomWaves;
    for (const float killPercent : {0.25f, 0.5f, 0.75f})
    {
        randomWaves.push_back(std::make_unique<CMissionWave>(false, killPercent, EMissionWaveType::Normal));
    }
    Controller.Setup(randomWaves);
    std::vector<int> drawn;
    // Forty draws make a lucky pass unlikely: even independent draws from three waves would avoid
    // a repeat only about once in seven million runs.
    for (int i = 0; i < 40; ++i)
    {
        const auto response = Bus.ProcessTask<CSpawnRandomWaveRequest, CSpawnRandomWaveResponse>().value();
        ASSERT_TRUE(response.WaveSpawnInfo);
        // Read straight after each request, since the controller gives only the last index.
        drawn.push_back(Controller.LastRandomWaveIndex());
    }
    for (std::size_t i = 1; i < drawn.size(); ++i)
    {
        EXPECT_NE(drawn[i], drawn[i - 1]) << i;
    }
}

TEST_F(CWaveTest, ASpawnInfoIsFinishedAtItsKillShare)
{
    const auto a = CFakeTarget::Enemy();
    const auto b = CFakeTarget::Enemy();
    // The info counts just the targets it is given, with no collection involved. One dead of two
    // is 0.5, and reaching the share is enough.
    const CWaveSpawnInfo info({a, b}, 0.5f);
    EXPECT_FALSE(info.IsWaveFinished());
    a->Die();
    EXPECT_EQ(info.DeadCount(), 1);
    EXPECT_TRUE(info.IsWaveFinished());
}

TEST(CWaveTargetTest, ATargetEliminationShowsItsTargetByTheAgentsOwnModel)
{
    MorvikTest::CAgentWorld world;
    Morvik::CAgent& target = world.Spawn(EAgentState::Safe, {}, EAgentType::TargetKill);
    EXPECT_EQ(CMissionWaveController::TargetModelId(target), ECharacterModelId::InsurgentBasic);
    // The fake enemy is not an agent and has no model to show, so the answer is None.
    EXPECT_EQ(CMissionWaveController::TargetModelId(*CFakeTarget::Enemy()), ECharacterModelId::None);
}

} // namespace
