/*
 * Drives the running gameplay HUD through bus signals, simulated taps and elapsed frames, and
 * checks what the player would see or what the HUD sends back. Most tests start a mission through
 * the fixture, send the signals the game would send, and then read alpha, activity or parent of a
 * HUD part. Where the HUD answers with a message, the test subscribes before it acts and inspects
 * what was collected. Order matters throughout: remote overrides and campaign progress are set
 * before the mission start that should see them.
 */
#include "GameplayHudTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/UiText.h"
#include "data/missions/EBodyPart.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/gameplay/controls/SkipBulletTimePanel.h"
#include "game/ui/gameplay/health/DamageIndicator.h"
#include "game/ui/gameplay/health/DamageIndicatorHandler.h"
#include "game/ui/hud/EdgeScrollZone.h"
#include "game/ui/tutorial/TutorialCommentatorMenu.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "game/ui/widgets/UiVisibilityProbe.h"

namespace HudTests
{

TEST_F(CGameplayHudTest, TheButtonsWaitForTheMissionAndTheReloadButtonShowsTheRoundsLeft)
{
    // Loaded by hand instead of through StartMission, because the state between the mode's start
    // and the hiding of the loading screen is what is checked next.
    LoadMode(EnterMission());
    EXPECT_TRUE(Hud().IsActive());
    EXPECT_EQ(Alpha("Buttons"), 0);
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    EXPECT_EQ(Alpha("Buttons"), 1);
    EXPECT_TRUE(Part("Buttons").RequireComponent<CCanvasGroup>().BlocksRaycasts());

    int reloads = 0;
    Player.Bus.Subscribe<CReloadSignal>([&](const CReloadSignal&) { ++reloads; });
    // Five rounds of five is a full magazine, so there is nothing to reload and the button is
    // inactive; at 4 of 5 it appears with the text "4/5".
    Player.Bus.Send(CUpdateAmmoSignal(5, 5));
    EXPECT_FALSE(Part("Buttons/Reload").ActiveSelf());
    Player.Bus.Send(CUpdateAmmoSignal(4, 5));
    ASSERT_TRUE(Part("Buttons/Reload").ActiveSelf());
    EXPECT_EQ(Part("Buttons/Reload/Amount").RequireComponent<CUiText>().Text(), "4/5");
    // The button was switched on a moment ago, so frames run before its centre is read and tapped.
    Frames(2);
    Tap(WindowCentre(Part("Buttons/Reload")));
    EXPECT_EQ(reloads, 1);

    // The first mission's tutorial finds both buttons it lets touches through to.
    auto& rects = Resolve<ITutorialRectsProvider>();
    // Addresses are compared: the provider must hand out the HUD's own rect, not a copy or another
    // object's.
    EXPECT_EQ(rects.GetRect(ETutorialRect::GamePlayReloadButton), &Part("Buttons/Reload").RequireComponent<CRectTransform>());
    EXPECT_EQ(rects.GetRect(ETutorialRect::GamePlayScopeZoomButton), &Part("Buttons/ScopeZoom").RequireComponent<CRectTransform>());

    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType{}));
    EXPECT_EQ(Alpha("Buttons"), 0);
    EXPECT_FALSE(Part("Buttons").RequireComponent<CCanvasGroup>().Interactable());
}

TEST_F(CGameplayHudTest, TheSpotterCardCoversTheButtonsAtTheFootOfTheScreenWholeOrNotAtAll)
{
    StartMission();
    // A missing round keeps the reload button active; with a full magazine it would be off and the
    // assertion on it below would fail.
    Player.Bus.Send(CUpdateAmmoSignal(4, 5));
    Player.Bus.Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Small, "Tutorial.Mission.Part2", false, 0.0f, false));
    Seconds(1.0f);
    auto& spotter = Resolve<IMenuManager>().GetMenu<CTutorialCommentatorMenu>(static_cast<std::int32_t>(EMenuId::TutorialCommentator));
    ASSERT_EQ(spotter.State(), EMenuState::Opened);
    CObject* card = spotter.Object().FindPath("Content/Small");
    ASSERT_TRUE(Part("Buttons/Reload").ActiveInHierarchy());
    const SRect covered = card->RequireComponent<CRectTransform>().WorldRect();
    for (const char* button : {"Buttons/Reload", "Buttons/Unzoom", "Buttons/ScopeZoom", "Buttons/Pause"})
    {
        const SRect rect = Part(button).RequireComponent<CRectTransform>().WorldRect();
        // Two opposite corners inside the card mean the whole button is inside. A button with only
        // its lower corner covered overlaps without being whole, and fails; one clear of the card
        // passes through the second half of the condition.
        const bool whole = covered.Contains(rect.Min) && covered.Contains(rect.Max());
        EXPECT_TRUE(whole || !covered.Overlaps(rect)) << button << " stands half out of the card";
    }
    Shot("hud_under_the_spotter");
}

TEST_F(CGameplayHudTest, TheCrosshairFollowsTheRifleOnlyWhileTheMissionRuns)
{
    LoadMode(EnterMission());
    CObject& icon = Part("Crosshair/Icon");
    // Sent while loading, this must not show the icon, yet it is not lost: once the loading screen
    // hides, the icon appears without another rifle signal.
    Player.Bus.Send(CGunAnimateChanged(EGunAnimatorState::Idle));
    EXPECT_FALSE(icon.ActiveSelf());
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    EXPECT_TRUE(icon.ActiveSelf());
    // The icon is shown when the loop starts and every case flips it, so a crosshair that ignored
    // a signal would fail at that step.
    const std::pair<EGunAnimatorState, bool> cases[] = {
        {EGunAnimatorState::Aim, false},   {EGunAnimatorState::Idle, true},  {EGunAnimatorState::Shoot, false},
        {EGunAnimatorState::Reload, true}, {EGunAnimatorState::Zoom, false},
    };
    for (auto [state, shown] : cases)
    {
        Player.Bus.Send(CGunAnimateChanged(state));
        EXPECT_EQ(icon.ActiveSelf(), shown) << EnumName(state);
    }
    // Zoom has already hidden the icon, so the telling check is the Idle after the end: during the
    // mission it showed the icon, now it must not.
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    EXPECT_FALSE(icon.ActiveSelf());
    Player.Bus.Send(CGunAnimateChanged(EGunAnimatorState::Idle));
    EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(CGameplayHudTest, BulletTimeClearsTheHudAndPutsItBackWhereItWas)
{
    StartMission();
    CObject& top = Part("Top");
    CObject& buttons = Part("Buttons");
    CObject& hidden = Part("BulletTimeHidden");
    // Remembered before any signal, as the place both panels must return to.
    CObject* parent = top.Parent();
    // An end with no start moves nothing.
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_EQ(top.Parent(), parent);
    Player.Bus.Send(CBulletTimeSignal(true));
    // The panels are hidden by moving them under another object, so where they hang is checked
    // here rather than their alpha.
    EXPECT_EQ(top.Parent(), &hidden);
    EXPECT_EQ(buttons.Parent(), &hidden);
    // The skip button is locked for this player: never seen, even now.
    EXPECT_FALSE(Find<CSkipBulletTimePanel>().IsVisible());
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_EQ(top.Parent(), parent);
    EXPECT_EQ(buttons.Parent(), parent);

    // The damage arrows point at shooters from the scope's view, which the kill camera has left: those on screen
    // when it starts and those of hits during its flight are not seen until it hands back.
    auto& handler = Hud().DamageIndicators();
    // Both offsets lie 500 units from the centre, beyond the 400 at which arrows begin to show, so
    // each call adds one.
    handler.TryShowIndicationAt(vec2(500, 0));
    Player.Bus.Send(CBulletTimeSignal(true));
    handler.TryShowIndicationAt(vec2(0, 500));
    const auto arrows = handler.ActiveIndicators();
    ASSERT_EQ(arrows.size(), 2u);
    for (const auto& arrow : arrows)
    {
        // The handler still counts both arrows as active, so being hidden is read from the alpha
        // they are drawn with, not from the list.
        EXPECT_EQ(CUiVisibilityProbe::DrawnAlpha(arrow->Object()), 0.0f);
    }
    Player.Bus.Send(CBulletTimeSignal(false));
    for (const auto& arrow : arrows)
    {
        // Arrows fade on game time ticks and none is sent here, so they come back nearly opaque
        // instead of having run out during the flight.
        EXPECT_GT(CUiVisibilityProbe::DrawnAlpha(arrow->Object()), 0.9f);
    }
}

TEST_F(CGameplayHudTest, TheHudOverTheMissionLooksFinished)
{
    StartMission();
    Player.Bus.Send(CUpdateAmmoSignal(3, 5));
    Health(96, true);
    // The shot signal comes first because the hit panel describes the first agent hit after it.
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(CTargetHitSignal::OnAgentHit({}, ServerData::EBodyPart::Head, EDamageSourceType::Player, EAgentState::AlertMoving, {},
                                                 EAgentState::Dead, {}, EAgentType::Combatant, {}, 143.6f, false, false));
    // Long enough for the hit panel to have faded in, and short of the three seconds it stays, so
    // it is in the picture.
    Seconds(1.0f);
    EXPECT_EQ(Part("Buttons/ScopeZoom").RequireComponent<CCanvasGroup>().Alpha(), 1);
    ExpectTextsFit(Hud().Object());
    Shot("hud_gameplay");
}

TEST_F(CGameplayHudTest, HoldingAnEdgeTurnsTheViewAfterAMomentSpeedingUpToItsPace)
{
    std::vector<float> deltas;
    Player.Bus.Subscribe<CEdgeScrollSignal>([&](const CEdgeScrollSignal& signal) { deltas.push_back(signal.MovementDelta.x); });
    // Set before the mission starts; the assertion below makes sure the zone is on, since
    // otherwise the empty list after the short tap would prove nothing.
    Player.Remote.Overrides[ERemoteConfigKey::EdgeScrollEnabled] = "true";
    auto& zone = *Hud().Object().GetComponentInChildren<CEdgeScrollZone>(true);
    ASSERT_TRUE(zone.IsSwitchedOn());
    StartMission();
    const float width = CCanvas::ScreenSize().x;
    // A tap at the left edge shorter than a tenth of a second sends nothing.
    Player.Bus.Send(CTouchInputStartSignal(vec2(0.2f * width, 400)));
    // Three frames at 60 a second are 0.05 s, half of the wait.
    Frames(3);
    Player.Bus.Send(CTouchInputEndSignal());
    Frames(2);
    EXPECT_TRUE(deltas.empty());

    // Held there: from 0.1 s on it turns left, its pace rising by 2000 a second up to 500.
    Player.Bus.Send(CTouchInputStartSignal(vec2(0.2f * width, 400)));
    // Of the 0.6 s, 0.1 s is the wait and 500 / 2000 = 0.25 s the speeding up, which leaves about
    // 0.25 s at full pace.
    Seconds(0.6f);
    ASSERT_FALSE(deltas.empty());
    EXPECT_LT(deltas.front(), 0);
    // Deltas are per frame, so full pace is 500 / 60, about 8.33. The first one must be smaller
    // than that, which shows the turn does not start at full speed; the last must have reached it.
    EXPECT_GT(deltas.front(), -500.0f / 60.0f);
    EXPECT_NEAR(deltas.back(), -500.0f / 60.0f, 0.01f);
    EXPECT_TRUE(zone.IsActiveLeft());
    EXPECT_GT(Part("EdgeScroll/Left").RequireComponent<CUiImage>().Color().a, 0.5f);
    // Into the middle: the scroll ends at once; the right edge turns the other way after its own moment.
    std::size_t sent = deltas.size();
    Player.Bus.Send(CDragUpdateSignal(vec2(0), vec2(0.5f * width, 400)));
    // A whole frame passes with the finger still down, and the count must not grow.
    Frame();
    EXPECT_EQ(deltas.size(), sent);
    EXPECT_EQ(zone.CurrentScrollSpeed(), 0);
    Player.Bus.Send(CDragUpdateSignal(vec2(0), vec2(0.9f * width, 400)));
    // After the 0.1 s wait about 0.2 s remain, enough for some 400 a second; only the direction is
    // checked.
    Seconds(0.3f);
    EXPECT_GT(deltas.back(), 0);
    // Leaving the mission stops it and dims both edges.
    DeactivateMode();
    // Time for the edge's colour to fade, as its alpha must be exactly 0 afterwards.
    Seconds(0.6f);
    EXPECT_FALSE(zone.IsActiveRight());
    EXPECT_EQ(zone.CurrentScrollSpeed(), 0);
    EXPECT_EQ(Part("EdgeScroll/Right").RequireComponent<CUiImage>().Color().a, 0);
}

TEST_F(CGameplayHudTest, TheKillCamerasSkipButtonComesOnceTheShippedLevelOfMissionsIsWon)
{
    // As the shipped remote configuration has it: from the first won mission on.
    Player.Remote.Overrides[ERemoteConfigKey::SkipBulletTimeUnlockLevel] = "1";
    auto& skip = *Hud().Object().GetComponentInChildren<CSkipBulletTimePanel>(true);
    StartMission();
    // No mission is won yet, so the level of 1 is not reached and bullet time shows no button.
    Player.Bus.Send(CBulletTimeSignal(true));
    EXPECT_FALSE(skip.IsVisible());
    Player.Bus.Send(CBulletTimeSignal(false));
    DeactivateMode();

    auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
    // Completing the first mission directly in the player's campaign brings the count of wins to
    // the required 1 without playing it.
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    StartMission();
    Player.Bus.Send(CBulletTimeSignal(true));
    EXPECT_TRUE(skip.IsVisible());
    bool skipped = false;
    // Skipping is a request to a handler, not a broadcast signal, so the test registers a handler
    // to see it arrive.
    Player.Bus.AddTaskHandler<CSkipBulletTimeRequest>([&](const CSkipBulletTimeRequest&) { skipped = true; });
    Frames(2);
    Tap(WindowCentre(Part("SkipBulletTime")));
    EXPECT_TRUE(skipped);
    // The end of bullet time must hide the button even though the skip itself was only recorded
    // here.
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_FALSE(skip.IsVisible());
}

} // namespace HudTests
