/*
 * Drives the mission mode buttons on the main menu's map page, and the hand that points at play,
 * through the loaded HUD. The tests look up objects by path, send signals over Player.Bus or press
 * a button, and then read components, transforms and the recorded Selections and Tooltips. Tags,
 * layout and the hand change over time, so frames or seconds have to pass before those are read.
 * HandsShown counts hand signals on the bus, which lets a test prove that no new one was sent.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/GameModeButton.h"
#include "game/ui/map/PlayButtonArrowNavigator.h"
#include "MainMenuTestSupport.h"

namespace MainMenuTests
{

namespace
{

using ServerData::EMissionType;

class MapModes : public CLoadedMainMenuTest
{
protected:
    void SubscribeBeforeLoading() override
    {
        // Counts every signal that arrives here, including those sent on the way to a test's first
        // line, so tests compare with a saved count rather than an exact number.
        Player.Bus.Subscribe<CShowTutorialHandSignal>([this](const CShowTutorialHandSignal&) { ++HandsShown; });
    }

    CObject& Find(const std::string& path) const
    {
        CObject* object = Hud().Object().FindPath("Pages/Map/" + path);
        // A wrong path ends the test with the path in the message, before anything is read through
        // a null object.
        if (!object)
        {
            throw std::runtime_error("no " + path);
        }
        return *object;
    }
    CGameModeButton& Mode(const std::string& name) const { return Find("Map/Scroll/Content/" + name).RequireComponent<CGameModeButton>(); }
    // The navigator is a component of the map page itself, not of an object below it, so the path
    // is built without Find.
    CPlayButtonArrowNavigator& Arrow() const { return Hud().Object().FindPath("Pages/Map")->RequireComponent<CPlayButtonArrowNavigator>(); }

    int HandsShown = 0;
};

TEST_F(MapModes, TheCampaignIsChosenOnEachVisitTheDuelSaysItIsComingAndDefendStaysHidden)
{
    EXPECT_TRUE(Mode("CampaignMode").IsSelected());
    EXPECT_FALSE(Mode("DuelMode").IsSelected());
    // The campaign's tag shrinks away while it is chosen; the duel's stays.
    Seconds(0.5f);
    EXPECT_NEAR(Find("Map/Scroll/Content/CampaignMode/Tag").Transform().LocalScale().x, 0, 0.01f);
    EXPECT_NEAR(Find("Map/Scroll/Content/DuelMode/Tag").Transform().LocalScale().x, 1, 0.01f);
    EXPECT_TRUE(Find("Map/Scroll/Content/DuelMode/Badge").ActiveSelf());
    // Defend is hidden by alpha alone: its object can still be found and placed, which the layout
    // tests below rely on.
    EXPECT_EQ(Find("Map/Scroll/Content/DefendMode").RequireComponent<CCanvasGroup>().Alpha(), 0);

    // This version has no duel to play: the press says so and changes nothing.
    const auto before = Selections.size();
    // The tap goes in at the button's place in the window, while the OnClick call further down
    // goes straight to the component.
    Tap(WindowCentre(Find("Map/Scroll/Content/DuelMode")));
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.ModeComingSoon"});
    EXPECT_EQ(Selections.size(), before);
    EXPECT_TRUE(Mode("CampaignMode").IsSelected());

    // Pressing the chosen button sends nothing.
    Mode("CampaignMode").OnClick();
    EXPECT_EQ(Selections.size(), before);
}

TEST_F(MapModes, AModeChosenElsewhereMovesTheSelectionAndACampaignChoiceOfAnyKindComesBack)
{
    Player.Bus.Send(COnMissionTypeChangedSignal(EMissionType::Grinding, false));
    EXPECT_FALSE(Mode("CampaignMode").IsSelected());
    EXPECT_TRUE(Mode("DefendMode").IsSelected());
    // The flag decides here and not the kind: Bosses sent with true selects the campaign button,
    // as Normal would.
    Player.Bus.Send(COnMissionTypeChangedSignal(EMissionType::Bosses, true));
    EXPECT_TRUE(Mode("CampaignMode").IsSelected());
    EXPECT_FALSE(Mode("DefendMode").IsSelected());
    // A campaign selection sends the kind of the campaign's next mission.
    Player.Bus.Send(COnMissionTypeChangedSignal(EMissionType::Duel, false));
    // The duel was selected first because a press on the button already chosen sends nothing, and
    // back() would then be no answer to this click.
    Mode("CampaignMode").OnClick();
    ASSERT_FALSE(Selections.empty());
    EXPECT_TRUE(Selections.back().IsCampaignMission);
    // The last campaign kind on the bus was Bosses, yet Normal comes out, so the kind is not
    // remembered from that signal.
    EXPECT_EQ(Selections.back().MissionType, EMissionType::Normal);
}

TEST_F(MapModes, TheModesStandBesideTheCurrentMissionOnTheSideAwayFromTheTray)
{
    const float campaign = Find("Map/Scroll/Content/CampaignMode").Transform().Position().y;
    // Y grows upwards: the duel stands 70 below the campaign button and defend 130 above it, which
    // makes the 200 between them that the next test checks.
    EXPECT_NEAR(Find("Map/Scroll/Content/DuelMode").Transform().Position().y, campaign - 70, 0.5f);
    EXPECT_NEAR(Find("Map/Scroll/Content/DefendMode").Transform().Position().y, campaign + 130, 0.5f);
    const float tray = Find("Tray").Transform().Position().x;
    for (const char* mode : {"DuelMode", "DefendMode"})
    {
        EXPECT_GT(Find(std::string("Map/Scroll/Content/") + mode).Transform().Position().x, tray + 400) << mode;
    }
}

TEST_F(MapModes, UnderTheRiflesOnOfferTheSideModesStopBelowThemAndComeBackBesideTheMissionOnceClear)
{
    auto& duel = Find("Map/Scroll/Content/DuelMode").RequireComponent<CRectTransform>();
    auto& defend = Find("Map/Scroll/Content/DefendMode");
    auto& rifles = Find("WeaponOfferIcons").RequireComponent<CRectTransform>();
    const vec2 riflesAtRest = rifles.AnchoredPosition();
    // Measured anew on each call, since the comparison must use the campaign button's position at
    // that moment.
    const auto duelBesideMission = [&] { return Find("Map/Scroll/Content/CampaignMode").Transform().Position().y - 70; };
    const auto riflesBottom = [&]
    { return Find("WeaponOfferIcons/Icons/M83A1Bones/Timer").RequireComponent<CRectTransform>().WorldRect().Min.y; };
    // The rifles' column brought down to the mission's height, as the path scrolled up under it would stand.
    const auto riflesDown = [&](float by)
    {
        // The offset is taken from the resting position, so calls do not add up and riflesDown(0)
        // puts the column back. The two frames let the modes follow.
        rifles.SetAnchoredPosition(riflesAtRest - vec2(0, by));
        Frames(2);
    };
    Find("WeaponOfferIcons/Icons/DragunovGolden").SetActive(true);
    Find("WeaponOfferIcons/Icons/M83A1Bones").SetActive(true);
    Frames(2);
    ASSERT_GT(riflesBottom(), duel.WorldRect().Max().y) << "at rest the rifles stand above the modes";
    // Lowering the column by this much puts its bottom on the duel's lower edge: with the bottom
    // at 500 and the edge at 300 it drops 200. The duel would then be covered unless it gives way.
    const float down = riflesBottom() - duel.WorldRect().Min.y;

    // Defend unseen (before its tutorial) leaves the duel the room; once seen, defend stops below the rifles too.
    riflesDown(down);
    EXPECT_LT(duel.WorldRect().Max().y, riflesBottom());
    // The upper bound on the gap: the duel stops within 40 of the rifles and does not drop further
    // than it must.
    EXPECT_GT(duel.WorldRect().Max().y, riflesBottom() - 40);
    // Alpha is the only thing changed, so it alone makes defend count in the layout.
    defend.RequireComponent<CCanvasGroup>().SetAlpha(1);
    Frames(2);
    EXPECT_LT(defend.RequireComponent<CRectTransform>().WorldRect().Max().y, riflesBottom());
    EXPECT_NEAR(defend.Transform().Position().y - duel.Object().Transform().Position().y, 200, 0.5f) << "they keep together";

    riflesDown(0);
    EXPECT_NEAR(duel.Object().Transform().Position().y, duelBesideMission(), 0.5f);
    // With no rifle shown nothing stops them.
    Find("WeaponOfferIcons/Icons/DragunovGolden").SetActive(false);
    Find("WeaponOfferIcons/Icons/M83A1Bones").SetActive(false);
    // The same drop as before, with both icons off: the column's position is the same and just the
    // shown rifles differ.
    riflesDown(down);
    EXPECT_NEAR(duel.Object().Transform().Position().y, duelBesideMission(), 0.5f);
}

TEST_F(MapModes, TheHandPointsAtPlayAfterASecondOnAQuietMapUntilTheRemoteNumberOfMissions)
{
    // The main menu was just activated with no menu open: the hand follows a second later.
    EXPECT_FALSE(Arrow().IsShowingHand());
    Seconds(0.6f);
    EXPECT_TRUE(Arrow().IsShowingHand());
    // Saved once the hand is up. Equal counts further down mean that no other hand signal was
    // sent.
    const int shown = HandsShown;
    EXPECT_GE(shown, 1);

    // Another tab takes it away; a menu opening while the delay runs stops it.
    Hud().SwitchTab(EMainMenuHudTabId::Store);
    EXPECT_FALSE(Arrow().IsShowingHand());
    Hud().SwitchTab(EMainMenuHudTabId::Map);
    // Coming back to the map starts the delay again; the hand does not return at once.
    EXPECT_TRUE(Arrow().IsWaitingToShow());
    Player.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu)));
    EXPECT_FALSE(Arrow().IsWaitingToShow());
    // Longer than the one second delay, so a wait that had survived the menu's opening would have
    // raised the count by now.
    Seconds(1.5f);
    EXPECT_EQ(HandsShown, shown);

    // Remote value 0 turns it off.
    Player.Remote.Overrides[ERemoteConfigKey::PlayButtonArrowNavigation] = "0";
    // The override is set before this signal because the closing menu leaves the map quiet again,
    // the state in which the hand could be due.
    Player.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu)));
    Seconds(1.5f);
    EXPECT_FALSE(Arrow().IsShowingHand());
    EXPECT_EQ(HandsShown, shown);
}

} // namespace

} // namespace MainMenuTests
