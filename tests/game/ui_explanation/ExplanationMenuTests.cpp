/*
 * Opens the explanation menu by its signal, moves the scene's clock on by set times and checks
 * what stands on screen at that moment: the rows of cards, their arrows, the footer, the skip
 * button and the player's top bar. Waiting times for a finished opening are mostly computed from
 * the menu's own durations, so they follow when the animation is retuned. One fixture runs the
 * headshot event, which decides whether a prize rifle gets a card; another puts the top bar beside
 * the menu and uses the holiday hint. Sprites and resource configurations are filled in before the
 * scene that uses them is loaded.
 */
#include "game/ui/explanation/ExplanationMenu.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/menus/MenuSignals.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "support/SceneTeardown.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <string>
#include <vector>

namespace ExplanationMenuTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;

/// A base scene's test that can show the explanation menu: its pictures and the rifles' configurations it reads.
class CExplanationSceneTest : public CGameUiTest
{
protected:
    void AddSprites()
    {
        FillWeaponResourceConfigs(Player.Resources);
        TestSupport::AddSpriteFile(Ui.Sprites(), "headshot/queue/prize_light",
                                   ContentPath("layouts/headshot/queue/sprites/prize_light.svg"));
        for (const char* sprite : {"backdrop", "arrow", "logo_headshot", "logo_christmas", "logo_blacklist"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("explanation/") + sprite,
                                       ContentPath(std::string("layouts/explanation/sprites/") + sprite + ".svg"));
        }
    }
};

/// The shipped explanation menu over the base scene, with the headshot event running, so that its pool holds a rifle.
class CExplanationMenuTest : public CExplanationSceneTest
{
protected:
    // The order matters. The scene must be there before the wins and the tick, and the event must
    // have ticked before Rifle() is asked for the icon, since the rifle comes from the event's
    // reward.
    CExplanationMenuTest()
    {
        AddSprites();
        LoadMenuScene({{EMenuId::ExplanationMenu, "explanation/explanation_menu"}});
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 10);
        // Given the refresh interval itself, so that this one tick refreshes the event and no
        // frames have to be waited out.
        Handler().Tick(CHeadshotManiaEventHandler::EventRefreshRateInFrames);
        // The rifles' icons are rendered from their models when the content is baked: a stand-in picture here.
        TestSupport::AddSpriteFile(Ui.Sprites(), Player.Resources.GetWeaponConfig(Rifle().Id())->Icon, ContentPath("icons/kills.svg"));
    }

    CHeadshotManiaEventHandler& Handler() { return Player.Get<CHeadshotManiaEventHandler>(); }
    // Dereferences the handler's answer without a check, so it may be called only while the event
    // has a rifle to give.
    const ServerData::CWeaponConfig& Rifle() { return *Handler().TryGetRewardWeaponConfig(); }
    CExplanationMenu& Menu() { return Find<CExplanationMenu>(); }
    // The default time stops inside the opening: the tests on skipping and closing assert that the
    // menu is still animating after 0.3 seconds. Tests that want it finished pass AnimationSeconds
    // with a small margin.
    CExplanationMenu& Open(EHintType hint, float seconds = 0.3f)
    {
        Player.Bus.Send(COpenExplanationMenuSignal(hint));
        Seconds(seconds);
        return Menu();
    }
    // Leaves by a real tap on the footer's button and then gives the closing half a second, so
    // callers can expect the Closed state at once. It needs an active footer.
    void Continue()
    {
        Tap(WindowCentre(Menu().ActiveFooter()->ContinueButton().Object()));
        Seconds(0.5f);
    }
    /// The whole opening: the start, a row's grow-in each and the footer's.
    static float AnimationSeconds(int rows)
    {
        // Only the rows' share grows with the count, so an opening with three rows ends one
        // RowDuration before one with four.
        return CExplanationMenu::StartDelay + static_cast<float>(rows) * CExplanationMenu::RowDuration + CExplanationMenu::FooterDuration;
    }
    // Both comparisons are exact: a row counts as settled when its animation has landed on full
    // alpha and full scale, not when it is close to them.
    static bool Settled(CExplanationLayoutCard& row)
    {
        return row.CanvasGroup().Alpha() == 1 && row.Object().Transform().LocalScale() == vec3(1);
    }
};

class CLargeExplanationMenuTest : public CLargeWindow<CExplanationMenuTest>
{
};

/// The explanation menu with the player's top bar beside it.
class CExplanationTopBarTest : public CExplanationSceneTest
{
protected:
    CExplanationTopBarTest()
    {
        AddSprites();
        AddMenuLayout(EMenuId::ExplanationMenu, "explanation/explanation_menu");
        // The bar's canvasGroup field is wired to the component on its own object, the same one
        // TopBarAlpha() reads, so the alpha seen by the tests is the one the bar fades.
        LoadScene("[]", R"(
  - name: TopBar
    components: [{type: CCanvasGroup}, {type: CPlayerTopBar, fields: {canvasGroup: "TopBar#CCanvasGroup"}}]
)");
        Frame();
    }

    CPlayerTopBar& TopBar() const { return Find<CPlayerTopBar>(); }
    float TopBarAlpha() const { return TopBar().Object().RequireComponent<Platform::CCanvasGroup>().Alpha(); }
    /// Opens the holiday event's explanation, lets it come in whole and leaves it by its button.
    void ExplainAndLeave()
    {
        Player.Bus.Send(COpenExplanationMenuSignal(EHintType::LiveEventChristmas));
        Seconds(3);
        EXPECT_EQ(TopBarAlpha(), 0);
        auto& menu = Find<CExplanationMenu>();
        Tap(WindowCentre(menu.ActiveFooter()->ContinueButton().Object()));
        Seconds(1);
        EXPECT_EQ(menu.State(), EMenuState::Closed);
    }
};

} // namespace

TEST_F(CExplanationMenuTest, TheHeadshotHintAlternatesItsCardsJoinedByArrowsAndEndsOnThePrizeRifle)
{
    auto& menu = Open(EHintType::HeadshotMania, AnimationSeconds(4) + 0.2f);
    // The player does not own the rifle here, so the reward card is shown and makes the fourth
    // row.
    ASSERT_TRUE(menu.CanShowEventWeaponReward());
    const auto& rows = menu.ActiveLayouts();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t k = 0; k < rows.size(); ++k)
    {
        SCOPED_TRACE(k);
        auto& row = *rows[k];
        // Rows 0 and 2 are left, 1 and 3 right. Row 2 therefore has its left arrow on and its
        // right one off, and row 0 has neither.
        const bool left = k % 2 == 0;
        EXPECT_EQ(row.SideType(), left ? EExplanationLayoutCardSideType::Left : EExplanationLayoutCardSideType::Right);
        // The first card has no arrow; each later one is led into from its own side.
        EXPECT_EQ(row.LeftArrow().ActiveSelf(), k > 0 && left);
        EXPECT_EQ(row.RightArrow().ActiveSelf(), k > 0 && !left);
        ASSERT_NE(row.HintCardInstance(), nullptr);
        EXPECT_EQ(row.HintCardInstance()->Object().Parent()->Name(), left ? "LeftHolder" : "RightHolder");
        EXPECT_TRUE(Settled(row));
    }
    EXPECT_FALSE(menu.IsAnimating());
    EXPECT_FALSE(menu.SkipAnimationButton().Object().ActiveSelf());
    ExpectTextsFit(menu.Object());
    Shot("explanation_headshot");

    Continue();
    EXPECT_EQ(menu.State(), EMenuState::Closed);
}

TEST_F(CExplanationMenuTest, APlayerWhoOwnsThePrizeRifleSeesOneCardFewerAndTheFooterComesARowSooner)
{
    // The rifle has to be gained before the menu opens, because the rows are built for the hint at
    // that point.
    Player.Bus.Send(
        CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "", ServerData::CTagValueEntity::Weapon(Rifle().ValueEntity())));
    auto& menu = Open(EHintType::HeadshotMania, 0.05f);
    ASSERT_FALSE(menu.CanShowEventWeaponReward());
    ASSERT_EQ(menu.ActiveLayouts().size(), 3u);
    // Together with the 0.05 seconds already spent, this ends just after an opening of three rows.
    // An opening still timed for the missing card would not have brought the footer to full size
    // yet.
    Seconds(AnimationSeconds(3));
    EXPECT_FALSE(menu.IsAnimating()) << "three rows' opening is over";
    EXPECT_EQ(menu.ActiveFooter()->Object().Transform().LocalScale(), vec3(1));
}

TEST_F(CExplanationMenuTest, SkipShowsEverythingAtOnceAndAnotherHintRebuildsTheRows)
{
    auto& menu = Open(EHintType::HeadshotMania, 0.3f);
    ASSERT_TRUE(menu.IsAnimating());
    // The last row must still be on its way, or the skip would have nothing to finish and the
    // checks after it would prove nothing.
    ASSERT_FALSE(Settled(*menu.ActiveLayouts().back()));
    Tap(WindowCentre(menu.SkipAnimationButton().Object()));
    // A single frame, so the rows cannot have reached their end by playing on.
    Frames(1);
    EXPECT_FALSE(menu.IsAnimating());
    EXPECT_FALSE(menu.SkipAnimationButton().Object().ActiveSelf());
    for (const auto& row : menu.ActiveLayouts())
    {
        EXPECT_TRUE(Settled(*row));
    }
    EXPECT_EQ(menu.ActiveFooter()->Object().Transform().LocalScale(), vec3(1));
    // Kept to compare addresses after the rebuild and never read through, as the card may be gone
    // by then.
    const auto* firstCard = menu.ActiveLayouts().front()->HintCardInstance();
    Continue();

    auto& again = Open(EHintType::LiveEventBlacklist, AnimationSeconds(3) + 0.2f);
    ASSERT_EQ(again.ActiveLayouts().size(), 3u);
    EXPECT_NE(again.ActiveLayouts().front()->HintCardInstance(), firstCard);
    // Each row holds the one card it made, and the unused fourth row is off.
    for (const auto& row : again.ActiveLayouts())
    {
        // A card left over from the headshot hint would show up as a second child of the holder.
        EXPECT_EQ(row->HintCardInstance()->Object().Parent()->ChildCount(), 1u);
    }
    EXPECT_FALSE(again.Object().FindPath("Column/Row4")->ActiveSelf());
    Shot("explanation_blacklist");
}

TEST_F(CExplanationMenuTest, ClosedWhileItOpensTheMenuStandsSettled)
{
    auto& menu = Open(EHintType::HeadshotMania, 0.3f);
    ASSERT_TRUE(menu.IsAnimating());
    // Leaves by the menu manager's escape and not by the footer, which the opening has not brought
    // in yet.
    Resolve<Morvik::CMenuManager>().TryEscapeCurrentMenu();
    Seconds(0.5f);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_FALSE(menu.IsAnimating()) << "closing ends the opening";
    for (const auto& row : menu.ActiveLayouts())
    {
        EXPECT_TRUE(Settled(*row));
    }
    // The scene then goes, as a restart takes it, and finds nothing of the opening left to end.
    TestSupport::UnloadEveryScene(Scenes);
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

// Unlike the test before, nothing closes the menu first: the scene is unloaded with the opening
// still running, and that must not log an error.
TEST_F(CExplanationMenuTest, ASceneThatGoesWhileTheMenuOpensLogsNothing)
{
    ASSERT_TRUE(Open(EHintType::HeadshotMania, 0.3f).IsAnimating());
    TestSupport::UnloadEveryScene(Scenes);
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

// A hint the menu has no data for gives one log line and no rows, but still a footer. Continue()
// depends on that footer, and without it the player would be stuck in an empty menu.
TEST_F(CExplanationMenuTest, AHintWithoutDataIsLoggedAndTheMenuCanStillBeLeft)
{
    auto& menu = Open(EHintType::CrossPromo, 1.0f);
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{"Cannot find hint data for type: CrossPromo"});
    Errors.Clear();
    EXPECT_TRUE(menu.ActiveLayouts().empty());
    EXPECT_FALSE(menu.Object().FindPath("Column/Row1")->ActiveSelf());
    Continue();
    EXPECT_EQ(menu.State(), EMenuState::Closed);
}

TEST_F(CExplanationTopBarTest, TheBarComesBackAfterTheExplanationAlsoWhenTheMenuBelowHidItForTheExplanationToo)
{
    // Opened from the map, the explanation puts back the bar it took away.
    ExplainAndLeave();
    EXPECT_TRUE(TopBar().IsVisible());
    EXPECT_EQ(TopBarAlpha(), 1);

    // The contracts menu's event tab hides the bar as the explanation starts opening over it and fades it back in as
    // the explanation starts closing: the explanation must not take the bar away again then.
    Player.Bus.Subscribe<OrvaneEngine::CMenuOpenStartSignal>([this](const OrvaneEngine::CMenuOpenStartSignal&)
                                                             { TopBar().SetVisibleAnimated(false, 0, 0.16f); });
    Player.Bus.Subscribe<OrvaneEngine::CMenuCloseStartSignal>([this](const OrvaneEngine::CMenuCloseStartSignal&)
                                                              { TopBar().SetVisibleAnimated(true, 0.1f, 0.26f); });
    ExplainAndLeave();
    EXPECT_TRUE(TopBar().IsVisible());
    EXPECT_EQ(TopBarAlpha(), 1);
}

// Zero means no override, so the template's -1 stays. With -1.5 the width alone changes and the
// height of 0.8 is kept. The sign matters as well: a negative width mirrors the arrow, so it must
// come through unchanged.
TEST(ExplanationArrowScale, AnOverrideReplacesOnlyTheWidthAndZeroKeepsTheTemplates)
{
    EXPECT_EQ(CExplanationLayoutCard::ResolveArrowScale(vec3(-1, 1, 1), 0), vec3(-1, 1, 1));
    EXPECT_EQ(CExplanationLayoutCard::ResolveArrowScale(vec3(-1, 0.8f, 1), -1.5f), vec3(-1.5f, 0.8f, 1));
}

TEST_F(CLargeExplanationMenuTest, EveryHintsTextsFitTheLargerWindow)
{
    for (EHintType hint : {EHintType::HeadshotMania, EHintType::LiveEventChristmas, EHintType::LiveEventBlacklist})
    {
        SCOPED_TRACE(EnumName(hint));
        // Waits for four rows, the longest opening, which covers the hints with fewer rows too.
        // Each menu is closed at the end of the loop before the next hint opens.
        auto& menu = Open(hint, AnimationSeconds(4) + 0.2f);
        ExpectTextsFit(menu.Object());
        Shot(std::string("explanation_large_") + EnumName(hint));
        Continue();
    }
}

} // namespace ExplanationMenuTests
