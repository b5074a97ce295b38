/*
 * Opens three league menus by signal in a test scene and checks what they show, what they pay and
 * what they write to the player's data. Each fixture prepares the scene, and where needed the
 * campaign progress that unlocks the league, before a test sends its first menu signal. The menus
 * animate, so the tests step time and look at the state before and after each stage. Payment and
 * the rank or place last seen are read from the user's data, not from the menu, which shows when
 * something has really been booked.
 */
#include "platform/ui/CanvasGroup.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignIds.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/EValueEntity.h"
#include "game/config/CountryFlagConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/common/Tooltip.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/league/LeaguePopUpMenu.h"
#include "game/ui/league/LeaguePromotedMenu.h"
#include "game/ui/league/LeagueTabContent.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/league/table/LeagueLeaderboardPanel.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/tutorial/TutorialLeagueMenu.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"
#include "support/LogCapture.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <cmath>
#include <map>

namespace LeagueMenusTests
{

using namespace GameUiTests;
using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;
using ServerData::EValueEntity;

class CLeaguePromotedMenuTest : public CGameUiTest
{
protected:
    CLeaguePromotedMenuTest() { LoadMenuScene({{EMenuId::LeaguePromotedMenu, "league/league_promoted_menu"}}); }

    // Sends the promotion and runs one frame before the menu is looked up. The tests go on using
    // the returned reference after the menu has closed, to read its state.
    CLeaguePromotedMenu& Open(ELeagueRankId from, ELeagueRankId to)
    {
        Player.Bus.Send(COpenLeaguePromotedMenuSignal(from, to));
        Frame();
        return Find<CLeaguePromotedMenu>();
    }
    // Counts of the three consumables, taken before and after so that a test can compare balances
    // without knowing what the player starts with.
    std::map<EValueEntity, int> Owned()
    {
        std::map<EValueEntity, int> owned;
        for (const EValueEntity id : {EValueEntity::SoftCurrency, EValueEntity::HardCurrency, EValueEntity::Energy})
        {
            owned[id] = User->OwnedValueEntities().GetConsumable(id)->Count();
        }
        return owned;
    }
    // The rank is kept as an integer global variable and cast back to the enum here.
    ELeagueRankId SeenRank()
    {
        return static_cast<ELeagueRankId>(User->GlobalVariables().GetOrCreate(EGlobalVariable::LeagueSeenPlayerRank).IntValue());
    }
    std::string RankName(CLeaguePromotedMenu& menu)
    {
        return menu.Object().FindPath("Content/Rank/Name")->GetComponent<OrvaneEngine::CUiComponentText>()->Text();
    }
};

TEST_F(CLeaguePromotedMenuTest, ClaimPaysTheOldLeaguesRewardsOnceAndOnlyThenBooksThePromotionAsSeen)
{
    // Taken before the menu opens, so a payment made on opening would show up in the difference as
    // well.
    const auto before = Owned();
    auto& menu = Open(ELeagueRankId::Bronze, ELeagueRankId::Silver);
    // The old league's rewards, soft currency scaled to the player, one slot each.
    const auto& config = *Player.Tables.Leagues.TryGetLeague(ELeagueRankId::Bronze);
    // The expected amounts go through the same inflation handler the player has; the table's raw
    // counts could differ from what is paid.
    const auto expected = Player.Get<CSoftCurrencyInflationHandler>().GetModifiedRewards(config.Rewards);
    ASSERT_EQ(menu.Rewards().size(), 3u);
    const auto slots = menu.Object().FindPath("Content/Rewards/Panel")->GetComponent<CRewardsPanel>()->Rewards();
    ASSERT_EQ(slots.size(), 3u);
    std::map<EValueEntity, int> promised;
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        // The rewards come as base entities; the cast reaches the consumable's count. The slots
        // must stand in the same order as the rewards, since both are read by index.
        const auto& reward = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(expected[i]);
        EXPECT_EQ(slots[i]->Entity()->Id(), reward->Id());
        EXPECT_EQ(slots[i]->AmountValue(), reward->Count());
        promised[reward->Id()] = reward->Count();
    }
    EXPECT_EQ(RankName(menu), "Bronze");
    // The badge turns into the new league's, then Claim comes up.
    Seconds(3.5f);
    EXPECT_EQ(RankName(menu), "Silver");
    EXPECT_FLOAT_EQ(menu.Object().FindPath("Content/Footer")->GetComponent<Platform::CCanvasGroup>()->Alpha(), 1.0f);
    // The badge already reads Silver, yet the rank seen is still Bronze: showing the promotion
    // does not book it, claiming does.
    EXPECT_EQ(SeenRank(), ELeagueRankId::Bronze);
    ExpectTextsFit(menu.Object());
    Shot("league_promoted_claim");
    Tap(WindowCentre(menu.ClaimButton().Object()));
    // A second claim straight after the tap. If both paid, the differences below would be twice
    // the promised counts: with 100 promised, 200 instead of 100.
    menu.ClaimRewards();
    Seconds(1);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    EXPECT_EQ(SeenRank(), ELeagueRankId::Silver);
    const auto after = Owned();
    for (const auto& [id, count] : promised)
    {
        EXPECT_EQ(after.at(id) - before.at(id), count) << Platform::EnumName(id);
    }
    // Opened again for a later promotion, it pays that one afresh.
    Open(ELeagueRankId::Silver, ELeagueRankId::Gold);
    // The same wait as for the first promotion. The claim button has to be pressable again
    // although the earlier claim used it up.
    Seconds(3.5f);
    EXPECT_TRUE(menu.ClaimButton().Interactable());
}

TEST_F(CLeaguePromotedMenuTest, ClosedWithoutItsClaimItPaysNothingAndTheRankStaysUnseen)
{
    const auto before = Owned();
    auto& menu = Open(ELeagueRankId::Bronze, ELeagueRankId::Silver);
    // Well short of the 3.5 s after which the other tests claim, so the menu is closed by signal
    // while its opening animation is still under way.
    Seconds(1);
    Player.Bus.Send(CCloseMenuSignal(EMenuId::LeaguePromotedMenu));
    Seconds(1);
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(SeenRank(), ELeagueRankId::Bronze);
}

TEST_F(CLeaguePromotedMenuTest, APromotionFromALeagueTheTableLacksPaysNothingAndSaysSo)
{
    // Has to exist before the menu opens, because the warning is expected from the opening.
    TestSupport::CLogCapture warnings{Platform::ELogSeverity::Warning};
    const auto before = Owned();
    // None has no league in the table, so there is no reward list to read: the menu's rewards are
    // empty and the panel shows its NoConnection object.
    auto& menu = Open(ELeagueRankId::None, ELeagueRankId::Bronze);
    EXPECT_TRUE(menu.Rewards().empty());
    EXPECT_TRUE(menu.Object().FindPath("Content/Rewards/Panel/NoConnection")->ActiveSelf());
    EXPECT_FALSE(warnings.Lines().empty());
    Seconds(3.5f);
    // Claiming with no rewards must go through without changing any balance.
    menu.ClaimRewards();
    Seconds(1);
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(SeenRank(), ELeagueRankId::Bronze);
}

TEST_F(CLeaguePromotedMenuTest, APromotionsRaysTurnWhileItIsOpenAndStandStillOnceItHasClosed)
{
    Player.Bus.Send(COpenLeaguePromotedMenuSignal(ELeagueRankId::Bronze, ELeagueRankId::Silver));
    Seconds(1);
    auto& menu = Find<CLeaguePromotedMenu>();
    const Platform::CTransform& rays = menu.Object().FindPath("Content/Rays")->Transform();
    // The angle is read as a starting point after the menu has been open for a second, so the test
    // does not depend on where the rays began.
    const float opened = rays.LocalEulerAngles().z;
    // Two of 24 seconds are 360 * 2 / 24 = 30 degrees. Turning clockwise lowers z, and the added
    // 360 keeps the difference positive across the wrap: from 10 to 340 gives 10 - 340 + 360 = 30.
    Seconds(2);
    // A turn takes 24 seconds, clockwise.
    EXPECT_NEAR(std::fmod(opened - rays.LocalEulerAngles().z + 360.0f, 360.0f), 30.0f, 2.0f);
    ExpectTextsFit(menu.Object());
    Player.Bus.Send(CCloseMenuSignal(EMenuId::LeaguePromotedMenu));
    Seconds(1);
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    // Read only after the closing has finished, so that rays still turning during the close do not
    // count.
    const float closed = rays.LocalEulerAngles().z;
    Seconds(1);
    EXPECT_EQ(rays.LocalEulerAngles().z, closed);
}

class CTutorialLeagueMenuTest : public CGameUiTest
{
protected:
    // The order matters: the unlock level is overridden before any mission is completed, and the
    // menu's layout is added before the scene loads. The tutorial and the chapter's first mission
    // are then completed, the main menu is loaded again, and the League tab is opened with two
    // seconds for its animations to settle.
    CTutorialLeagueMenuTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
        AddMenuLayout(EMenuId::TutorialLeagueMenu, "tutorial/tutorial_league_menu");
        LoadMainMenuScene();
        CompleteTutorialMission();
        auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
        const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
        Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::League));
        Seconds(2);
    }
    // Goes through the HUD manager at each call instead of keeping a pointer to the tab.
    CLeagueTabContent& Tab()
    {
        auto* hud = Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu);
        return *hud->GetTabContent<CLeagueTabContent>(EMainMenuHudTabId::League);
    }
};

TEST_F(CTutorialLeagueMenuTest, OverTheLeagueTabItCopiesThePlayersRowAboveItsPlaceAndLetsGoOnlyOnceItsButtonHasCome)
{
    // The row the menu is going to copy, taken from the table before the menu opens over it.
    const Platform::CRectTransform* row = Tab().LeagueLeaderboardPanel().GetPlayerCardTransform();
    ASSERT_NE(row, nullptr);
    Player.Bus.Send(COpenMenuSignal(EMenuId::TutorialLeagueMenu));
    Frame();
    auto& menu = Find<CTutorialLeagueMenu>();
    // In the main content's own units, 80 above the row where the table stands now.
    const auto& main = menu.MainContent().RectTransform().Object().Transform();
    // Both world positions are turned into the main content's local space. Their difference can
    // then be compared with RowLift directly, whatever the scale of the canvas.
    const Platform::vec3 rowInMain = main.InverseTransformPoint(row->Object().Transform().Position());
    const Platform::vec3 holderInMain = main.InverseTransformPoint(menu.ContentHolder().Object().Transform().Position());
    EXPECT_NEAR(holderInMain.x, rowInMain.x, 0.5f);
    EXPECT_NEAR(holderInMain.y - rowInMain.y, CTutorialLeagueMenu::RowLift, 0.5f);
    // A new player's row is the table's last, low on the screen: the line and the button stand above it.
    ASSERT_LT(holderInMain.y, 0.0f);
    EXPECT_GT(main.InverseTransformPoint(menu.Callout().Object().Transform().Position()).y, holderInMain.y);
    // The player's own row as the table has it.
    const auto& data = menu.PlayerCard().Data();
    // The card's data can be empty, so it is asserted before the lines below read through it.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsPlayer());
    // Compared with the user's league data and not with fixed values, so the check holds for
    // whatever name and place the player has.
    EXPECT_EQ(data->Position(), User->Leagues().GetCurrentPlayerPosition());
    EXPECT_EQ(data->Name(), User->Leagues().OwnPlayer()->NickName());
    EXPECT_EQ(data->FlagIcon(), ECountryFlagIcon::None);
    const auto& text = menu.Object().FindPath("Main/Holder/Callout/Text")->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    EXPECT_NE(text.find("<sprite=\"LeaderboardStar-TMP\" index=0>"), std::string::npos) << text;
    // The text names its star by a sprite tag. Finding the tag in the string is not enough: a
    // sprite of that name must also be known to the UI.
    EXPECT_NE(Ui.Sprites().Find("LeaderboardStar-TMP"), nullptr);
    // The continue button cannot be pressed while it comes in.
    auto& button = *menu.Object().FindPath("Main/Holder/Callout/Continue/Continue");
    // Still within the button's entrance. The tap below lands on it but must leave the menu open.
    Seconds(0.6f);
    EXPECT_FALSE(menu.MainContent().CanvasGroup().Interactable());
    Tap(WindowCentre(button));
    Frame();
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    // About 1.6 s after opening the content takes input, and the same tap as before now closes the
    // menu.
    Seconds(1);
    EXPECT_TRUE(menu.MainContent().CanvasGroup().Interactable());
    ExpectTextsFit(menu.Object());
    Shot("tutorial_league_menu");
    Tap(WindowCentre(button));
    Seconds(1);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

class CLeaguePopUpMenuTest : public CGameUiTest
{
protected:
    // One mission is won to pass the overridden unlock level. The tooltip counter subscribes
    // before any menu opens, so it sees every tooltip signal sent while a test runs, and the scene
    // carries the tooltip overlay so that the tooltip can be found and measured.
    CLeaguePopUpMenuTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 1);
        Player.Bus.Send(CGameModeLoadedSignal());
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip&) { ++Tooltips; });
        AddMenuLayout(EMenuId::LeaguePopUpMenu, "league/league_pop_up_menu");
        LoadScene("[]", TooltipOverlay);
        Frame();
    }
    CLeaguePopUpMenu& Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::LeaguePopUpMenu));
        Frame();
        return Find<CLeaguePopUpMenu>();
    }
    void Close()
    {
        // The second lets the closing animation end, so that a following Open starts from a closed
        // menu.
        Player.Bus.Send(CCloseMenuSignal(EMenuId::LeaguePopUpMenu));
        Seconds(1);
    }
    // The place the player was last shown at, which can lag behind the current place in the
    // league.
    int SeenPosition() { return User->GlobalVariables().GetOrCreate(EGlobalVariable::LeagueSeenPlayerPosition).IntValue(); }
    float RewardsAlpha(CLeaguePopUpMenu& menu)
    {
        // The rewards are hidden by the alpha of their group, so their visibility is read from
        // there and not from the object's active state.
        return menu.Object().FindPath("Card/Header/Rewards")->RequireComponent<Platform::CCanvasGroup>().Alpha();
    }
    std::string Text(CLeaguePopUpMenu& menu, const std::string& path)
    {
        return menu.Object().FindPath(path)->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    }

    int Tooltips = 0;
};

TEST_F(CLeaguePopUpMenuTest, ItShowsTheLeagueAndWhatPromotionPaysAndThePlayersCardClimbsFromThePlaceLastSeen)
{
    // Last seen at the bottom of the table; twelve stars since then.
    ASSERT_EQ(User->Leagues().GetCurrentPlayerPosition(), 50);
    User->GlobalVariables().SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, 50);
    User->GlobalVariables().SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, true);
    // The stars are added to the player's own record after the place seen was stored, which leaves
    // the two apart: seen stays 50 while the current place rises.
    User->Leagues().OwnPlayer()->SetStars(User->Leagues().OwnPlayer()->CountStars() + 12);
    // The new place depends on the rivals' stars, so it is read and not fixed. A smaller number is
    // a higher place.
    const int climbed = User->Leagues().GetCurrentPlayerPosition();
    ASSERT_LT(climbed, 50);
    auto& menu = Open();
    EXPECT_EQ(Text(menu, "Card/Header/Name"), "Bronze");
    EXPECT_FLOAT_EQ(RewardsAlpha(menu), 1.0f);
    EXPECT_EQ(menu.Object().FindPath("Card/Header/Rewards/Panel")->RequireComponent<CRewardsPanel>().Rewards().size(), 3u);
    // The card climbs; its end books the place as seen.
    EXPECT_EQ(SeenPosition(), 50);
    // Time for the climb to end. Had the place been booked on opening, a menu closed early would
    // lose the climb.
    Seconds(2);
    EXPECT_EQ(SeenPosition(), climbed);
    // The new rivals are told once.
    EXPECT_EQ(Tooltips, 1);
    ExpectTextsFit(menu.Object());
    Shot("league_pop_up");
    // The flag for new rivals was set once before the first opening. Opening again must not send
    // the tooltip again, so the count stays at 1.
    Close();
    Open();
    EXPECT_EQ(Tooltips, 1);
}

TEST_F(CLeaguePopUpMenuTest, TheNewRivalsLineKeepsClearOfThePromotionRewardsAndTheButtonsAllTheWayUpItsDrift)
{
    // Only the flag is set here, which is enough to bring up the tooltip without a climb.
    User->GlobalVariables().SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, true);
    auto& menu = Open();
    Seconds(0.3f);
    auto& tooltip = Find<CTooltip>().Object();
    ASSERT_TRUE(tooltip.ActiveInHierarchy());
    // One check for two moments. The parts are named by path under the menu, and the text passed
    // in tells which moment failed.
    const auto expectClear = [&](const char* when)
    { ExpectTooltipClearOf(menu.Object(), {"Card/Header/Rewards", "Card/Header/Name", "Card/List", "Card/Ok", "Card/Close"}, when); };
    expectClear("as it shows");
    Shot("league_pop_up_new_rivals");
    // With the 0.3 s before, 2.4 s after opening: the tooltip has drifted but must still be
    // active, or the second check would measure something no longer shown.
    Seconds(2.1f);
    ASSERT_TRUE(tooltip.ActiveInHierarchy());
    expectClear("once it has drifted up");
}

TEST_F(CLeaguePopUpMenuTest, TheTopLeagueHidesTheRewardsForThereIsNoLeagueAbove)
{
    // Godlike is the highest league, so there is no promotion whose rewards could be shown.
    User->Leagues().OwnPlayer()->SetLeagueId(ELeagueRankId::Godlike);
    auto& menu = Open();
    EXPECT_EQ(Text(menu, "Card/Header/Name"), "Godlike");
    // The group fades to nothing rather than being removed, so it can still be found by its path.
    EXPECT_FLOAT_EQ(RewardsAlpha(menu), 0.0f);
}

} // namespace LeagueMenusTests
