/*
 * Opens the rating menu and the save-progress menu from their real scenes and checks what the
 * player sees and what a tap causes. A test sends the open signal, lets time pass with Seconds
 * until the menu has risen, then finds the menu and reads its objects. Effects come back as bus
 * signals and stored variables, so the subscriptions must exist before the tap.
 */
#include "platform/ui/CanvasGroup.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/save/SaveUserConfig.h"
#include "game/ui/account/SaveProgressMenu.h"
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
        LoadMenuScene({{EMenuId::RateUsMenu, "popups/rate_us_menu"}, {EMenuId::SaveProgressMenu, "account/save_progress_menu"}});
    }
    // False covers both a variable that is not stored and one stored as false.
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
    // Index 2 is the third star, so the stars at 0, 1 and 2 light up and those at 3 and 4 stay
    // dark.
    menu.ProcessHoverStar(*menu.Stars()[2]);
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(menu.Stars()[i]->IsSelected(), i < 3) << i;
    }
    Shot("rate_us_three_stars");
    // Three of five counts as a low rating: feedback is asked for and no conversion is sent, yet
    // the player is booked as having rated and the menu closes.
    Tap(WindowCentre(menu.Stars()[2]->Object()));
    Seconds(1);
    EXPECT_EQ(feedback, 1);
    EXPECT_EQ(converted, 0);
    EXPECT_TRUE(Flag(EGlobalVariable::RateUsGranted));
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

TEST_F(CPopUpMenusTest, TheSaveProgressOfferShowsTheRewardThatLinkingAnAccountEarns)
{
    Player.Bus.Send(COpenMenuSignal(EMenuId::SaveProgressMenu));
    Seconds(1);
    auto& menu = Find<CSaveProgressMenu>();
    const auto& reward = menu.Object().FindPath("Reward")->GetComponent<OrvaneEngine::CUiComponentText>()->Text();
    const auto* icon = Player.Resources.GetEntityConfig(ServerData::EValueEntity::HardCurrency);
    ASSERT_NE(icon, nullptr);
    // The expected text is built from the configured icon and reward count, so changing either
    // value does not break the test; only the " +" between them is fixed.
    EXPECT_EQ(reward, icon->GetTextIcon() + " +" + std::to_string(CSaveUserConfig::SignInReward()->Count()));
    ExpectTextsFit(menu.Object());
    Shot("save_progress_reward");
}

} // namespace PopUpMenusTests
