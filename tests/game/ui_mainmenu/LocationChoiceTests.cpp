/*
 * Opens the campaign's location choice menu and takes it through its whole life: cards appear, a
 * pick can be changed, continue confirms it and the menu closes. The fixture prepares settings,
 * menu layout and scene but leaves loading the main menu mode to the test, which first checks that
 * no choice is pending. The menu's click handlers are called directly, with time run between them
 * for the animations.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/menus/IMenuManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/campaign/CampaignLocationChoice.h"
#include "MainMenuTestSupport.h"

#include <set>
#include <string>

namespace MainMenuTests
{

namespace
{

class LocationChoice : public CMainMenuTest
{
protected:
    void SetUp() override
    {
        // Set before the scene is loaded, along with the menu's layout, so both are in place when
        // the menu is first asked for.
        Player.Remote.Overrides[ERemoteConfigKey::CampaignLocationChoiceVariant] = "1";
        AddMenuLayout(EMenuId::CampaignLocationChoiceMenu, "map/location_choice_menu");
        LoadMainMenuScene();
        CompleteTutorialMission();
    }

    CCampaign& Campaign() const { return User->PlayModes().GetCampaign(); }
    CCampaignLocationChoiceMenu& Menu() const
    {
        return Resolve<IMenuManager>().GetMenu<CCampaignLocationChoiceMenu>(static_cast<std::int32_t>(EMenuId::CampaignLocationChoiceMenu));
    }
};

TEST_F(LocationChoice, TheCardsShowTheOpenLocationsAndAPickIsConfirmedOnlyAfterOneIsChosen)
{
    // A new player has no chapter waiting for a location: the main menu opens no choice.
    EXPECT_FALSE(Campaign().IsLocationChoiceDialogPending());
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(0.5f);
    EXPECT_FALSE(Resolve<IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::CampaignLocationChoiceMenu)));

    // Nothing is pending, so the test opens the menu itself with the signal.
    Player.Bus.Send(COpenMenuSignal(EMenuId::CampaignLocationChoiceMenu, false));
    Seconds(1.0f);
    const auto locations = Campaign().GetAvailableLocations();
    // At most four cards are shown: 6 open locations give 4 cards, 3 give 3.
    ASSERT_EQ(Menu().ActiveButtons().size(), std::min<std::size_t>(locations.size(), 4));
    // After a second the last card must stand at full size.
    EXPECT_NEAR(Menu().ActiveButtons().back()->Object().Transform().LocalScale().x, 1.0f, 0.01f);
    // Each card shows its own location's emblem.
    std::set<std::string> emblems;
    for (const auto& button : Menu().ActiveButtons())
    {
        const auto* logo = button->Object().FindPath("Logo");
        ASSERT_NE(logo, nullptr);
        emblems.insert(logo->RequireComponent<CUiImage>().SpriteName());
    }
    // Emblem names are gathered in a set, so two cards with the same emblem would make it smaller
    // than the number of cards.
    EXPECT_EQ(emblems.size(), Menu().ActiveButtons().size());
    ExpectTextsFit(Menu().Object());
    Shot("location_choice");
    // The back key does not close it, and continue does nothing before a pick.
    EXPECT_FALSE(Menu().CanBeClosedByEscape());
    Menu().OnContinueClicked();
    EXPECT_FALSE(Menu().IsLocationChosen());

    auto& first = *Menu().ActiveButtons()[0];
    auto& second = *Menu().ActiveButtons()[1];
    Menu().OnLocationClicked(first);
    // The second pick replaces the first: its card grows to 1.08 and the other goes back to 1.
    Menu().OnLocationClicked(second);
    Seconds(0.5f);
    EXPECT_EQ(Menu().Preselected(), &second);
    EXPECT_NEAR(second.Object().Transform().LocalScale().x, 1.08f, 0.01f);
    EXPECT_NEAR(first.Object().Transform().LocalScale().x, 1.0f, 0.01f);

    // With no chapter waiting the campaign refuses the choice: that is logged, and the menu still closes.
    Menu().OnContinueClicked();
    EXPECT_TRUE(Menu().IsLocationChosen());
    // Once confirmed the choice is final, so a late click on another card must not change it while
    // the menu is closing.
    Menu().OnLocationClicked(first);
    EXPECT_EQ(Menu().Preselected(), &second);
    Seconds(2.5f);
    EXPECT_FALSE(Resolve<IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::CampaignLocationChoiceMenu)));
    // Exactly one line is expected, so any other error during the test would show up here as well.
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("Campaign location choice failed"), std::string::npos);
    Errors.Clear();
}

} // namespace

} // namespace MainMenuTests
