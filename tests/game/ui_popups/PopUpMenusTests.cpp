#include "platform/ui/CanvasGroup.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/save/SaveUserConfig.h"
#include "game/ui/account/SaveProgressMenu.h"
#include "game/ui/dailyrewards/DailyRewardsMenu.h"
#include "game/ui/rateus/RateUsMenu.h"
#include "game/ui/rateus/RateUsStar.h"
#include "support/game/GameUiTest.h"

namespace PopUpMenusTests
{

using namespace GameUiTests;
using ServerData::EGlobalVariable;

class CPopUpMenusTest : public CGameUiTest
{
protected:
    CPopUpMenusTest()
    {
        LoadMenuScene({{EMenuId::RateUsMenu, "popups/rate_us_menu"},
                       {EMenuId::DailyRewardsMenu, "popups/daily_rewards_menu"},
                       {EMenuId::SaveProgressMenu, "account/save_progress_menu"}});
    }
    bool Flag(EGlobalVariable id) const
    {
        const CGlobalVariable* found = nullptr;
        return User->GlobalVariables().TryGetValue(id, found) && found->BoolValue();
    }
};

TEST_F(CPopUpMenusTest, TheRateUsStarsLightUpToTheOnePointedAtAndALowRatingAsksForFeedback)
{
    int feedback = 0;
    int converted = 0;
    Player.Bus.Subscribe<CSendUsFeedbackDialogSignal>([&feedback](const CSendUsFeedbackDialogSignal&) { ++feedback; });
    Player.Bus.Subscribe<CRateUsConvertedSignal>([&converted](const CRateUsConvertedSignal&) { ++converted; });
    Player.Bus.Send(COpenMenuSignal(EMenuId::RateUsMenu));
    auto& menu = Find<CRateUsMenu>();
    ASSERT_EQ(menu.Stars().size(), 5u);
    // Until the last star has risen into place none can be pressed.
    Seconds(0.5f);
    EXPECT_FALSE(menu.Stars().back()->CanvasGroup().Interactable());
    Seconds(1);
    EXPECT_TRUE(menu.Stars().back()->CanvasGroup().Interactable());
    ExpectTextsFit(menu.Object());
    menu.ProcessHoverStar(*menu.Stars()[2]);
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(menu.Stars()[i]->IsSelected(), i < 3) << i;
    }
    Shot("rate_us_three_stars");
    Tap(WindowCentre(menu.Stars()[2]->Object()));
    Seconds(1);
    EXPECT_EQ(feedback, 1);
    EXPECT_EQ(converted, 0);
    EXPECT_TRUE(Flag(EGlobalVariable::RateUsGranted));
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

TEST_F(CPopUpMenusTest, TheDailyRewardIsClaimedOnceWithItsButtonAndThenTheNextGiftIsPromised)
{
    Player.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
    // The calendar opens past the first fourteen missions.
    auto& campaign = User->PlayModes().GetCampaign();
    for (const auto& chapter : campaign.AllChapters())
    {
        for (const auto& mission : chapter->GetCampaignMissions())
        {
            if (campaign.GetCumulativeCompletedMissions() <= 14 && !mission->IsComplete())
            {
                campaign.CompleteMission(chapter->Id(), mission->Type(), mission->Index());
            }
        }
    }
    Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
    auto& rewards = User->DailyRewards();
    ASSERT_TRUE(rewards.HasUnclaimedReward());
    const auto day = rewards.GetNextUnclaimedReward()->Day();
    Player.Bus.Send(COpenMenuSignal(EMenuId::DailyRewardsMenu));
    Seconds(1);
    auto& menu = Find<CDailyRewardsMenu>();
    auto& claim = *menu.Object().FindPath("Table/Action/Button");
    ASSERT_TRUE(claim.ActiveInHierarchy());
    ExpectTextsFit(menu.Object());
    Shot("daily_reward_waiting");
    Tap(WindowCentre(claim));
    Seconds(1);
    EXPECT_TRUE(rewards.GetReward(day)->IsClaimed());
    EXPECT_FALSE(rewards.HasUnclaimedReward());
    EXPECT_FALSE(claim.ActiveInHierarchy());
    EXPECT_TRUE(menu.Object().FindPath("NextGift")->ActiveInHierarchy());
    menu.TryClaimReward();
    EXPECT_EQ(std::ranges::count_if(rewards.DailyRewards(), [](const auto& reward) { return reward->IsClaimed(); }), 1);
}

TEST_F(CPopUpMenusTest, TheSaveProgressOfferShowsTheRewardThatLinkingAnAccountEarns)
{
    Player.Bus.Send(COpenMenuSignal(EMenuId::SaveProgressMenu));
    Seconds(1);
    auto& menu = Find<CSaveProgressMenu>();
    const auto& reward = menu.Object().FindPath("Reward")->GetComponent<OrvaneEngine::CUiComponentText>()->Text();
    const auto* icon = Player.Resources.GetEntityConfig(ServerData::EValueEntity::HardCurrency);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(reward, icon->GetTextIcon() + " +" + std::to_string(CSaveUserConfig::SignInReward()->Count()));
    ExpectTextsFit(menu.Object());
    Shot("save_progress_reward");
}

} // namespace PopUpMenusTests
