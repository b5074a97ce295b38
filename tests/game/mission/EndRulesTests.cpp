/*
 * Drives the mission end handler through bus signals and simulated frames, and checks which end
 * results come out and whether the campaign's completed count moves. The fixture wires the handler
 * to a test world, records each end signal it receives in Ends, then makes the first campaign
 * mission current and begins it. Tests send deaths or bullet-time changes, step the scheduler past
 * the two-second end pause and compare Ends. A mission takes one end, so a test that wants another
 * result has to begin a mission again.
 */
#include "engine/mapper/Mapper.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "game/clock/ServerTime.h"
#include "game/duel/DuelModeHandler.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/flow/MissionEndHandler.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/hits/HitBuilder.h"
#include "support/game/DuelServices.h"
#include "support/game/RecordingHitDispatcher.h"
#include "MissionWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

class CEndRulesTest : public testing::Test
{
protected:
    CEndRulesTest()
    {
        Propagation.Inject(User(), World.Player.Remote, World.Player.Tables.Weapons, World.Player.Tables.DailyRewards,
                           World.Player.Get<CArmoryWeaponListing>());
        Handler.Inject(&World.Modes, &Duel, nullptr);
        Handler.Initialize();
        // Records what listeners on the bus receive, whether the handler or a test sent it. It
        // subscribes before the first mission begins, so an end raised early would show up too.
        World.Player.Bus.Subscribe<CMissionEndSignal>([this](const CMissionEndSignal& end)
                                                      { Ends.emplace_back(end.ResultType, end.FailedType); });
        World.Play(World.FirstMission());
        StartMission();
    }

    CUser& User() { return World.Player.Get<CUser>(); }
    int CompletedMissions() { return User().PlayModes().GetCampaign().GetCumulativeCompletedMissions(); }
    void StartMission() { Handler.BeginMission(); }
    void Send(const auto& signal) { World.Player.Bus.Send(signal); }

    // Declared first because the members below take references to its bus, modes and config while
    // they are constructed, and it must outlive them.
    MorvikTest::CMissionWorld World;
    CWeaponPropagationHelper Propagation;
    ServerData::CCharactersConfigBase Characters;
    MorvikTest::CRecordingHitDispatcher Dispatcher;
    CHitBuilder Builder{World.Player.Get<CUserAuth>(), Dispatcher, World.Cts, World.Player.Get<IServerTime>()};
    CDuelModeHandler Duel{World.Player.Bus, Characters, World.Modes, User(), Builder, World.Player.Get<OrvaneEngine::IMapper>()};
    MorvikTest::CDuelServices DuelServices{World.Player, Duel};
    CMissionEndHandler Handler{World.Config, World.Cts, World.Player.Bus, User(), Propagation};
    std::vector<std::pair<EMissionResultType, EMissionFailedType>> Ends;
};

using EEnd = std::pair<EMissionResultType, EMissionFailedType>;
const EEnd Won{EMissionResultType::Success, EMissionFailedType::None};
const EEnd Died{EMissionResultType::Failed, EMissionFailedType::Died};

TEST_F(CEndRulesTest, TheLastDeathWinsAfterThePauseAndBooksTheMission)
{
    const int before = CompletedMissions();
    Send(CLastAgentDeathSignal());
    // The world's default tuning sets timeToEndMission to 2. Step turns 1.9 s into 114 frames and
    // 0.2 s into 12, so the checks fall just before and just after the 120-frame pause.
    World.Step(1.9f);
    EXPECT_TRUE(Ends.empty());
    World.Step(0.2f);
    EXPECT_EQ(Ends, std::vector<EEnd>{Won});
    EXPECT_EQ(CompletedMissions(), before + 1);
}

TEST_F(CEndRulesTest, ASecondLastDeathRestartsThePause)
{
    Send(CLastAgentDeathSignal());
    World.Step(1.5f);
    Send(CLastAgentDeathSignal());
    World.Step(1.5f);
    // Three seconds have passed since the first death but only 1.5 since the second, so a pause
    // that was not restarted would already have ended the mission. The next 0.6 s brings the
    // second wait to 2.1 s.
    EXPECT_TRUE(Ends.empty());
    World.Step(0.6f);
    EXPECT_EQ(Ends, std::vector<EEnd>{Won});
}

TEST_F(CEndRulesTest, AFinalKillInBulletTimeEndsWhenTheSlowMotionEnds)
{
    Send(CBulletTimeSignal(true));
    Send(CLastAgentDeathSignal());
    // Longer than the normal two-second pause, which shows that the pause does not end the mission
    // during bullet time.
    World.Step(3.0f);
    EXPECT_TRUE(Ends.empty());
    Send(CBulletTimeSignal(false));
    // No frame runs after the slow motion stops, so the end has to be sent while that signal is
    // being handled.
    EXPECT_EQ(Ends, std::vector<EEnd>{Won});
}

TEST_F(CEndRulesTest, TheFirstEndWinsWhoeverSendsItUntilTheNextMissionStarts)
{
    const int before = CompletedMissions();
    // A death inside the pause fails the mission; the pending success neither follows nor books.
    Send(CLastAgentDeathSignal());
    Send(CPlayerDeathSignal());
    World.Step(3.0f);
    // Every later hit on a dead player, and an actor's own end, are dropped too.
    Send(CPlayerDeathSignal());
    // Ends listens for this very signal, so its single entry shows that a late end sent straight
    // to the bus does not reach the listeners after the handler either.
    Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::AllyEliminated));
    Handler.EndMission(EMissionResultType::Success);
    EXPECT_EQ(Ends, std::vector<EEnd>{Died});
    EXPECT_EQ(CompletedMissions(), before);

    // An actor's end comes first in the next mission: the last death after it neither wins nor books.
    StartMission();
    Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::PrisonersEscaped));
    Send(CLastAgentDeathSignal());
    World.Step(3.0f);
    ASSERT_EQ(Ends.size(), 2u);
    EXPECT_EQ(Ends[1], EEnd(EMissionResultType::Failed, EMissionFailedType::PrisonersEscaped));
    EXPECT_EQ(CompletedMissions(), before);
}

TEST_F(CEndRulesTest, InADuelDeathsRestoreHealthAndNothingEnds)
{
    int restores = 0;
    World.Player.Bus.AddTaskHandler<CPlayerHealthRestoreRequest>([&](const CPlayerHealthRestoreRequest&) { ++restores; });
    // Enters the duel through the same request the game uses. From here a player death asks for
    // health instead of failing the mission, once per death and without waiting for a frame.
    World.Player.Bus.ProcessTask(CStartDuelRequest());
    Send(CPlayerDeathSignal());
    Send(CPlayerDeathSignal());
    EXPECT_EQ(restores, 2);
    EXPECT_TRUE(Ends.empty());
}

TEST_F(CEndRulesTest, ATutorialMissionEndsWithoutCampaignProgress)
{
    // Replaces the current mode while the mission begun by the fixture is still open, so
    // EndMission can be called without a new start.
    World.Play(World.Campaign().GetTutorialMission(0));
    const int before = CompletedMissions();
    Handler.EndMission(EMissionResultType::Success);
    EXPECT_EQ(Ends, std::vector<EEnd>{Won});
    EXPECT_EQ(CompletedMissions(), before);
}

TEST_F(CEndRulesTest, ATargetMissionLostTwiceReportsTheTargetEscapingThenTheWrongKill)
{
    const CMissionConfig& campaign = World.FirstMission();
    const CCampaignChapterConfig& chapter = *World.Campaign().Chapters().front();
    // Borrows the id of a real campaign mission and differs in its type. The last check therefore
    // shows that the type keeps the success out of the campaign count, even though the id would
    // match.
    const CMissionConfig target(chapter, chapter.GetChapterMissionsConfig(0), 0, 0, campaign.GetMissionId(0).Id(), EMissionType::Target,
                                EMissionVariant::Default, EMissionIcon::None, EMissionPoster::None);
    // Play stores a pointer that does not own the config, so target must stay alive while its mode
    // is in use.
    World.Play(target);
    const int before = CompletedMissions();
    for (int mission = 0; mission < 2; ++mission)
    {
        // Each loss needs its own begin, or the second death would be dropped as a repeated end.
        StartMission();
        Send(CPlayerDeathSignal());
    }
    EXPECT_EQ(Ends, (std::vector<EEnd>{{EMissionResultType::Failed, EMissionFailedType::TargetEscaped},
                                       {EMissionResultType::Failed, EMissionFailedType::WrongTargetKilled}}));
    // A side job is no campaign mission: its success books nothing there.
    StartMission();
    Handler.EndMission(EMissionResultType::Success);
    EXPECT_EQ(CompletedMissions(), before);
}

} // namespace
