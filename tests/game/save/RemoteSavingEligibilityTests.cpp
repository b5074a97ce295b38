/*
 * Checks when a player becomes eligible for remote saving: with the fifth completed Normal mission
 * of Chapter1, or from the start in a later campaign cycle. The fixture binds and initialises the
 * provider before a player exists. The tests then start a player, complete missions through the
 * campaign itself and read IsEligible between the steps to see when the answer turns.
 */
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/save/RemoteSavingEligibilityProvider.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CRemoteSavingEligibilityTest : public testing::Test
{
protected:
    CRemoteSavingEligibilityTest()
    {
        World.Container.Bind<CRemoteSavingEligibilityProvider>().AsSingle();
        Eligibility().Initialize();
    }

    CRemoteSavingEligibilityProvider& Eligibility() { return World.Get<CRemoteSavingEligibilityProvider>(); }

    /// Completes the next campaign missions of the given type, in the first chapter.
    void Complete(EMissionType type, int count)
    {
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        const auto chapter = campaign.GetChapter(EChapterId::Chapter1);
        int done = 0;
        for (const auto& mission : chapter->GetMissions(type, false))
        {
            if (done == count)
            {
                break;
            }
            // Finished missions are passed over, so calls add up: Complete with 4 and then with 1
            // finishes the fifth.
            if (!mission->IsComplete())
            {
                campaign.CompleteMission(EChapterId::Chapter1, type, mission->Index());
                ++done;
            }
        }
        // Fails when the chapter has fewer open missions than asked for. ASSERT returns from this
        // helper, not from the test that called it.
        ASSERT_EQ(done, count);
    }

    CPlayerWorld World;
};

} // namespace

TEST_F(CRemoteSavingEligibilityTest, TheFifthNormalMissionOfTheFirstChapterMakesThePlayerKeptForGood)
{
    EXPECT_FALSE(Eligibility().IsEligible()) << "unknown before a player";
    CUser& user = World.Start();
    EXPECT_EQ(Eligibility().IsEligible(), false);
    Complete(EMissionType::Normal, 4);
    Complete(EMissionType::Bosses, 1);
    EXPECT_EQ(Eligibility().IsEligible(), false) << "a boss mission does not count";
    // Four Normal missions and one boss are done by now; announcing the same player again must not
    // add them up to five.
    World.Bus.Send(CUserSetSignal(user));
    EXPECT_EQ(Eligibility().IsEligible(), false);
    Complete(EMissionType::Normal, 1);
    EXPECT_EQ(Eligibility().IsEligible(), true);
}

TEST_F(CRemoteSavingEligibilityTest, ANewCycleOfTheCampaignIsEligibleAtOnce)
{
    auto data = std::make_shared<SUserData>();
    // The cycle goes into the saved variables before Start, so the player begins with it and needs
    // no completed mission.
    World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    data->GlobalVariablesData =
        World.Get<OrvaneEngine::IMapper>().Map<CUserGlobalVariables, CSavedGlobalVariables>(World.Get<CUserGlobalVariables>());
    World.Start(data);
    EXPECT_EQ(Eligibility().IsEligible(), true);
}

// A restart ends the base scene and its player while this project-wide rule stays for the next one.
TEST_F(CRemoteSavingEligibilityTest, APlayerWhoseSceneEndedIsNotReadAgain)
{
    CUser& user = World.Start();
    Complete(EMissionType::Normal, 4);
    // The campaign the next player will bring holds a fifth mission; the ended player must not be asked about it.
    SPlayModesRecord next = *World.Snapshot(user).PlayModesData;
    auto& chapter = *std::ranges::find(next.CampaignPlayMode.Chapters, EChapterId::Chapter1, &SCampaignChapterRecord::ChapterId);
    // Four are complete in the snapshot, so the first incomplete Normal record is the fifth.
    std::ranges::find(*chapter.Normal, false, &SMissionRecord::Complete)->Complete = true;
    user.Lifetime().End();
    World.Get<CUserPlayModes>().Setup(next);
    // The world's campaign now holds five, so a provider still reading it on this signal would
    // answer true.
    World.Bus.Send(CPlaymodeMissionCompletedSignal(EChapterId::Chapter1, nullptr));
    EXPECT_EQ(Eligibility().IsEligible(), false) << "the ended player is not evaluated";
}
