/*
 * Checks how running perks show on the map page: the animated glow, the shop-perk sparks and the
 * gauge. Tests start perks on the player's model, move between tabs, reload the menu or send
 * signals, and then read the animator's state and the gauge's parts. What the glow does depends on
 * the way the map is reached: a tab switch plays the last step up, while a reload of the menu
 * shows the level at once. The fixtures differ in their remote configuration, which must be set
 * before the step that reads it.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/UiText.h"
#include "engine/time/UnixTime.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/ui/mainmenu/MainMenuHudPerksVFXController.h"
#include "game/ui/mainmenu/MainMenuHudShopPerksVfxController.h"
#include "game/ui/perks/PerkSlider.h"
#include "MainMenuTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainMenuTests
{

namespace
{

using namespace Morvik;
using ServerData::EPerkId;
using CVfx = CMainMenuHudPerksVFXController;
using EShopState = CMainMenuHudShopPerksVfxController::EShopPerksVfxState;

/// Wins the chapter's first mission, which opens perks at level 1, and comes back to the main menu.
template <class TTest>
void WinTheFirstMission(TTest& test, MorvikTest::CPlayerWorld& player)
{
    auto& campaign = player.Get<CUserPlayModes>().GetCampaign();
    const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
    // Completes the mission in the campaign's model without playing it; the type and index taken
    // from the chapter's first entry identify it.
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    // A free function calls this, so each fixture has to make the method public. The template lets
    // them share the helper without a common base that declares it.
    test.BackToTheMenu();
}

/// The main menu of a player who has perks open, on the map, with the perks' glow, its shop-perk sparks and the gauge.
class PerksEffect : public CLoadedMainMenuTest
{
protected:
    void SetUp() override
    {
        Player.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
        Player.Remote.Overrides[ERemoteConfigKey::PerksLevelsVariant] = "1";
        // The overrides come first so that the menu loads with them. The win comes last, because
        // it needs the loaded player and reloads the menu itself.
        CLoadedMainMenuTest::SetUp();
        WinTheFirstMission(*this, Player);
    }

public:
    void BackToTheMenu()
    {
        LoadMode(std::make_shared<CMainMenuGameMode>());
        // Gives the glow and the gauge time to settle. Tests that care about the first frame after
        // a load call LoadMode themselves.
        Seconds(0.5f);
    }

protected:
    CObject& Part(const std::string& path) const { return *Hud().Object().FindPath("Pages/Map/" + path); }
    CVfx& Vfx() const { return Part("PerksEffect").RequireComponent<CVfx>(); }
    CAnimator& Animator() const { return Part("PerksEffect").RequireComponent<CAnimator>(); }
    CMainMenuHudShopPerksVfxController& Shop() const { return Part("PerksEffect").RequireComponent<CMainMenuHudShopPerksVfxController>(); }
    CPerkSlider& Gauge() const { return Part("PerkGauge").RequireComponent<CPerkSlider>(); }
    std::string State() const { return std::string(Animator().CurrentStateInfo(0).Name); }
    void SwitchTab(EMainMenuHudTabId tab) { Hud().SwitchTab(tab); }
    std::vector<bool> ShopParticles() const
    {
        std::vector<bool> on;
        // The order fixes the meaning of the result: {false, false, false, true} says that only
        // Both is on.
        for (const char* name : {"None", "Cash", "Gold", "Both"})
        {
            on.push_back(Part(std::string("PerksEffect/ShopPerks/") + name).ActiveSelf());
        }
        return on;
    }
};

TEST_F(PerksEffect, PerksStartedElsewhereClimbOnTheNextMapVisitByTheLastStepOnly)
{
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl0");
    SwitchTab(EMainMenuHudTabId::Perks);
    // The glow does not go out at once but after a short delay, which this wait covers. A quicker
    // return is tested on its own below.
    Seconds(0.3f);
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_Off") << "the map left, the glow goes out";
    User->Perks().ActivatePerk(EPerkId::Silencer);
    User->Perks().ActivatePerk(EPerkId::FireAmmo);
    Seconds(0.5f);
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_Off") << "off the map nothing shows the new perks";

    SwitchTab(EMainMenuHudTabId::Map);
    Frame();
    // The level went from 0 to 2 while the map was away, yet the step from 0 to 1 is not played:
    // the climb starts at the last one.
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl1-2_Transition");
    // The level already reads 2 while the animation towards it is still running.
    EXPECT_EQ(Vfx().DisplayedPerkLevel(), 2);
    Shot("perks_effect_level_up");
    Seconds(1.2f);
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl2");
    EXPECT_FALSE(Vfx().IsLevelUpRunning());

    // Back from a mission on the map: the level stands, with no celebration.
    User->Perks().ActivatePerk(EPerkId::ThermalVision);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Frame();
    // One frame after the load the animator is in the standing state of level 3, not in a
    // transition up to it.
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl3");
    Seconds(1);
    Shot("perks_effect_level3");
}

TEST_F(PerksEffect, AQuickReturnToTheMapKeepsTheGlow)
{
    User->Perks().ActivatePerk(EPerkId::Silencer);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Frame();
    // Loading the menu with the perk already running puts the glow at level 1 without a climb, the
    // state the quick return has to keep.
    ASSERT_EQ(State(), "UI_MainMenuHud_Perks_lvl1");
    SwitchTab(EMainMenuHudTabId::Perks);
    // Shorter than the delay after which the glow goes out. The half second on the map afterwards
    // is long enough for a switch-off still pending to show itself.
    Seconds(0.1f);
    SwitchTab(EMainMenuHudTabId::Map);
    Seconds(0.5f);
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl1");
}

TEST_F(PerksEffect, AnExpiryOnTheMapFadesDownOnceHoweverManySayIt)
{
    User->Perks().ActivatePerk(EPerkId::Silencer);
    User->Perks().ActivatePerk(EPerkId::FireAmmo);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Frame();
    ASSERT_EQ(State(), "UI_MainMenuHud_Perks_lvl2");
    // Moves the device clock past the end of both perks. No frame has run yet, so the signals
    // below are the first to tell the HUD.
    CDeviceClock::Advance(std::chrono::minutes(8));
    // The model and every card on screen each say so.
    for (int i = 0; i < 3; ++i)
    {
        // All three signals name the same perk, yet the level falls from 2 to 0. It is counted
        // from the perks still running, not lowered by one for each signal.
        Player.Bus.Send(CPerkStatusChangedSignal(EPerkId::Silencer, false));
    }
    Frame();
    EXPECT_TRUE(Animator().IsInTransition(0));
    EXPECT_EQ(std::string(Animator().NextStateInfo(0).Name), "UI_MainMenuHud_Perks_lvl0");
    // The level is already 0 while the fade is still under way, so this value cannot be used to
    // tell that the glow has settled.
    EXPECT_EQ(Vfx().DisplayedPerkLevel(), 0);
    Seconds(0.3f);
    EXPECT_TRUE(Animator().IsInTransition(0)) << "a repeated signal does not start the fade again";
    Seconds(0.4f);
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl0");
    EXPECT_EQ(Gauge().PerksActive(), 0);
}

TEST_F(PerksEffect, ShopPerkSparksStayOffWhileTheShopPerksAreLockedAndFollowThemOnceOpen)
{
    // Both shop perks are started while locked, and they are still running when the unlock level
    // changes below, so they need no second start.
    User->ShopPerks().ActivatePerk(EPerkId::ShopPerkCash);
    User->ShopPerks().ActivatePerk(EPerkId::ShopPerkGold);
    Frames(2);
    // Locked, as the shipped configuration's 0 keeps them.
    EXPECT_EQ(Shop().AppliedState(), EShopState::Hidden);
    EXPECT_EQ(ShopParticles(), (std::vector<bool>{false, false, false, false}));

    Player.Remote.Overrides[ERemoteConfigKey::ShopPerksUnlockLevel] = "1";
    // The signal tells the HUD that the configuration has new values, and the sparks follow within
    // a frame.
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    Frame();
    // Cash and gold together light the one effect made for both, and not their two single ones as
    // well.
    EXPECT_EQ(ShopParticles(), (std::vector<bool>{false, false, false, true}));
    SwitchTab(EMainMenuHudTabId::Armoury);
    Frame();
    // One frame is enough here: the sparks go out with the tab, unlike the glow, which lingers for
    // a moment.
    EXPECT_EQ(ShopParticles(), (std::vector<bool>{false, false, false, false}));
}

/// The same menu for a player who has not opened perks yet.
class LockedPerksEffect : public CLoadedMainMenuTest
{
public:
    // No wait here, unlike in the fixture above, so the test sees the glow one frame after the
    // load.
    void BackToTheMenu() { LoadMode(std::make_shared<CMainMenuGameMode>()); }

protected:
    CObject& Part(const std::string& path) const { return *Hud().Object().FindPath("Pages/Map/" + path); }
};

TEST_F(LockedPerksEffect, LockedPerksShowNothingAndTheMissionThatOpensThemLightsTheGlow)
{
    // Both references are used again after the menu is reloaded, which holds only while the HUD
    // keeps its objects through the change of mode.
    auto& animator = Part("PerksEffect").RequireComponent<CAnimator>();
    auto& gauge = Part("PerkGauge").RequireComponent<CPerkSlider>();
    User->Perks().ActivatePerk(EPerkId::Silencer);
    Hud().SwitchTab(EMainMenuHudTabId::Armoury);
    // Leaving the map and returning with a new perk is what plays the climb once perks are open,
    // so here it shows that the lock holds it back.
    Hud().SwitchTab(EMainMenuHudTabId::Map);
    Frame();
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(animator.CurrentStateInfo(0).NameHash, 0) << "nothing plays";
    EXPECT_FALSE(gauge.IsUpdating());
    EXPECT_EQ(Part("PerkGauge").RequireComponent<CCanvasGroup>().Alpha(), 0);

    // The HUD lives on through the mission that opens perks.
    Player.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
    // The override alone opens nothing: the first mission has to be won as well, since it brings
    // the player to level 1.
    WinTheFirstMission(*this, Player);
    Frame();
    EXPECT_TRUE(animator.IsEnabled());
    // Level 1 comes from the perk started while perks were locked; nothing was started since.
    EXPECT_EQ(std::string(animator.CurrentStateInfo(0).Name), "UI_MainMenuHud_Perks_lvl1");
    EXPECT_TRUE(gauge.IsUpdating());
}

TEST_F(PerksEffect, TheTutorialsUnlockSignalShowsTheLevelWithoutCelebration)
{
    User->Perks().ActivatePerk(EPerkId::Silencer);
    Player.Bus.Send(CPerkUnlockVFXSignal());
    Frame();
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_lvl1");
    SwitchTab(EMainMenuHudTabId::Perks);
    Seconds(0.3f);
    // The same signal off the map must not light the glow again. The state is read straight away,
    // with no frame in between.
    Player.Bus.Send(CPerkUnlockVFXSignal());
    EXPECT_EQ(State(), "UI_MainMenuHud_Perks_Off");
}

TEST_F(PerksEffect, TheGaugeCountsTheRunningPerksAndShowsTheExtraBarsPastTheThird)
{
    auto& text = Part("PerkGauge/Count").RequireComponent<CUiText>();
    auto& slider = Part("PerkGauge/Slider").RequireComponent<OrvaneEngine::CUiComponentSlider>();
    EXPECT_EQ(text.Text(), "NO PERKS");
    // Five perks are more than the three that the main slider can show, so the rest must spill
    // over into the extra bars.
    for (EPerkId perk : {EPerkId::Silencer, EPerkId::FireAmmo, EPerkId::ThermalVision, EPerkId::ForceAmmo, EPerkId::PiercingAmmo})
    {
        User->Perks().ActivatePerk(perk);
    }
    Gauge().UpdateSlider();
    // The slider and the bars move to their values over time, so they are read after they have
    // come to rest.
    Seconds(1.5f);
    EXPECT_EQ(text.Text(), "5x PERKS");
    // The slider stops at full with the third perk and does not go past 1.
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    std::vector<float> fills;
    std::vector<float> alphas;
    for (const char* bar : {"Bar1", "Bar2", "Bar3"})
    {
        fills.push_back(
            Part(std::string("PerkGauge/Extra/") + bar + "/Fill").RequireComponent<OrvaneEngine::CUiComponentImage>().FillAmount());
        alphas.push_back(Part(std::string("PerkGauge/Extra/") + bar).RequireComponent<CCanvasGroup>().Alpha());
    }
    // Five perks less the slider's three leave two, so Bar1 and Bar2 are full and Bar3 is empty.
    EXPECT_EQ(fills, (std::vector<float>{1, 1, 0}));
    // The bars appear together: the third is visible although nothing fills it yet.
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 1}));
    Shot("perk_gauge_five");
}

/// The gauge with the original three levels.
class OriginalPerkGauge : public CLoadedMainMenuTest
{
protected:
    void SetUp() override
    {
        // PerksLevelsVariant is left alone here, which is the one difference in configuration from
        // PerksEffect and gives the gauge without extra bars.
        Player.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
        CLoadedMainMenuTest::SetUp();
        WinTheFirstMission(*this, Player);
    }

public:
    void BackToTheMenu()
    {
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

protected:
    CObject& Part(const std::string& path) const { return *Hud().Object().FindPath("Pages/Map/PerkGauge/" + path); }
};

TEST_F(OriginalPerkGauge, TwoPerksFillTwoThirdsAndNoPerkPulsesTheGrooveUntilOneStarts)
{
    auto& gauge = Hud().Object().FindPath("Pages/Map/PerkGauge")->RequireComponent<CPerkSlider>();
    auto& groove = Part("Slider/Track").RequireComponent<OrvaneEngine::CUiComponentImage>();
    // Read before the reminder's first pulse, as both later comparisons need the colour at rest.
    const SColor rest = groove.Color();
    EXPECT_TRUE(gauge.IsReminderRunning());
    Seconds(5.2f);
    EXPECT_NE(groove.Color(), rest) << "after five seconds without a perk the groove pulses";

    User->Perks().ActivatePerk(EPerkId::Silencer);
    User->Perks().ActivatePerk(EPerkId::FireAmmo);
    Frame();
    // Checked after a single frame, so the colour has to be put back at once and not fade back.
    EXPECT_EQ(groove.Color(), rest) << "a perk stops the pulse and puts the colour back at once";
    EXPECT_FALSE(gauge.IsReminderRunning());
    Seconds(1);
    // Two perks of three levels give 2/3, reached by a movement over time, hence the second of
    // waiting and the small tolerance.
    EXPECT_NEAR(Part("Slider").RequireComponent<OrvaneEngine::CUiComponentSlider>().Value(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(Part("Count").RequireComponent<CUiText>().Text(), "2x PERKS");
    EXPECT_EQ(gauge.ExtraSlidersVisible(), false);
    EXPECT_EQ(Part("Extra/Bar1").RequireComponent<CCanvasGroup>().Alpha(), 0);
    const SColor fill = Part("Slider/Track/Fill").RequireComponent<OrvaneEngine::CUiComponentImage>().Color();
    EXPECT_NEAR(fill.r, 1.0f, 1e-3f) << "two thirds up the gradient is the amber key";
    EXPECT_NEAR(fill.a, 1.0f, 1e-3f);
}

TEST(PerkGaugeColours, GradientAndHueTurn)
{
    // The keys carry no positions and are spread evenly from 0 to 1, so these three stand at 0,
    // 0.5 and 1.
    const std::vector<SColor> keys{{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 0, 1, 1}};
    struct SCase
    {
        float T;
        SColor Expected;
    };
    for (const SCase& c : {SCase{0, {0, 0, 0, 0}}, SCase{0.25f, {0.5f, 0, 0, 0.5f}}, SCase{0.5f, {1, 0, 0, 1}}, SCase{1, {0, 0, 1, 1}},
                           SCase{2, {0, 0, 1, 1}}})
    {
        // T of 0.25 lies halfway between the first two keys, so red and alpha both come out as
        // 0.5. T of 2 is past the end and gives the last key.
        EXPECT_EQ(vec4(EvaluateGradient(keys, c.T)), vec4(c.Expected)) << c.T;
    }
    // A third of the wheel turns red to green and green to blue; a whole turn comes back; alpha comes out as 1.
    EXPECT_EQ(vec4(RotateHue({1, 0, 0, 0.5f}, 1.0f / 3.0f)), vec4(0, 1, 0, 1));
    EXPECT_EQ(vec4(RotateHue({0, 1, 0, 1}, 1.0f / 3.0f)), vec4(0, 0, 1, 1));
    // A full turn goes through the conversion and back, so the channels are compared with a
    // tolerance instead of exactly.
    const vec4 turned = RotateHue({1, 0.5f, 0.25f, 1}, 1.0f);
    EXPECT_NEAR(turned.g, 0.5f, 1e-5f);
    EXPECT_NEAR(turned.b, 0.25f, 1e-5f);
}

} // namespace

} // namespace MainMenuTests
