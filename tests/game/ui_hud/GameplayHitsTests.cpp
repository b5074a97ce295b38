#include "data/missions/EBodyPart.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/gameplay/PlayerHitInfo.h"
#include "game/ui/gameplay/health/DamageIndicator.h"
#include "game/ui/gameplay/health/DamageIndicatorHandler.h"
#include "GameplayHudTest.h"

#include <cmath>

namespace HudTests
{

TEST_F(CGameplayHudTest, HealthShowsOnlyWhileHurtAndEveryHitSoundsOutsideADuelAtOnce)
{
    StartMission();
    Health(150, false);
    EXPECT_EQ(Alpha("Top/HealthBar"), 0);
    EXPECT_EQ(Audio.Played.size(), 0u);

    Health(75, true);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    EXPECT_NEAR(Width("Top/HealthBar/Main"), 220, 0.01f);
    EXPECT_NEAR(Width("Top/HealthBar/Pain"), 220, 0.01f);
    EXPECT_EQ(Audio.Played.size(), 1u);
    EXPECT_FALSE(Audio.Looped);

    Health(0, true);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    EXPECT_NEAR(Width("Top/HealthBar/Main"), 0, 0.01f);
    EXPECT_EQ(Alpha("DuelDied"), 0);
    EXPECT_EQ(Audio.Played.size(), 2u);
}

TEST_F(CGameplayHudTest, ADuelDeathShowsTheNoticeAndTheBarFadesBackWithThePainBarFollowing)
{
    StartMission(true);
    Health(100, true);
    Health(0, true);
    EXPECT_EQ(Alpha("DuelDied"), 1);
    EXPECT_EQ(Alpha("Top/HealthBar"), 0);
    // The pain bar still shows the last health while the main bar is empty.
    EXPECT_NEAR(Width("Top/HealthBar/Pain"), 440 * 100.0f / 150.0f, 0.01f);
    Seconds(0.25f);
    float midFade = Alpha("Top/HealthBar");
    EXPECT_GT(midFade, 0.2f);
    EXPECT_LT(midFade, 0.9f);
    Seconds(0.35f);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    Seconds(0.3f);
    EXPECT_NEAR(Width("Top/HealthBar/Pain"), 0, 0.5f);

    // Coming back to full fades the bar out, animated because the notice is up.
    Health(150, false);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    Seconds(0.6f);
    EXPECT_EQ(Alpha("Top/HealthBar"), 0);
}

TEST_F(CGameplayHudTest, DamageArrowsTurnTowardTheShooterAndFadeOnGameTime)
{
    // Offsets from the screen centre in canvas units, and the arrow's turn about the view axis.
    const std::tuple<float, float, bool, float> cases[] = {
        {399, 0, false, 0}, {400, 0, true, -90}, {0, 500, true, 0}, {0, -500, true, -180}, {-300, 300, true, 45},
    };
    for (auto [x, y, shown, degrees] : cases)
    {
        EXPECT_EQ(CDamageIndicatorHandler::PointOutsideScope(x, y), shown) << x << "," << y;
        if (shown)
        {
            quat rotation = CDamageIndicatorHandler::AnchorPositionToRotation(x, y);
            quat expected = angleAxis(glm::radians(degrees), vec3(0, 0, 1));
            EXPECT_NEAR(std::abs(dot(rotation, expected)), 1.0f, 1e-5f) << x << "," << y;
        }
    }

    StartMission();
    auto& pool = Find<CDamageIndicatorPool>();
    auto& handler = Hud().DamageIndicators();
    for (int i = 0; i < 3; ++i)
    {
        handler.TryShowIndicationAt(vec2(500, 100.0f * i));
        Player.Bus.Send(CGameTimeTickSignal(0.5f, 0.5f));
    }
    auto used = pool.GetUsed();
    ASSERT_EQ(used.size(), 3u);
    // Staggered: the first has had three ticks of half a second, the last one.
    EXPECT_NEAR(used[0]->Alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(used[2]->Alpha(), 0.75f, 1e-5f);
    // The canvas takes in the new arrows in the frame's layout pass.
    Frame();
    Shot("hud_damage_arrows");
    // Frames without game ticks (a frozen game) keep them where they are.
    Seconds(1.0f);
    EXPECT_NEAR(used[0]->Alpha(), 0.25f, 1e-5f);
    Player.Bus.Send(CGameTimeTickSignal(0.5f, 2.0f));
    EXPECT_EQ(pool.GetUsed().size(), 2u);
    EXPECT_EQ(handler.ActiveIndicators().size(), 2u);
    // A source inside the scope's circle shows nothing; leaving the mission takes the rest back.
    handler.TryShowIndicationAt(vec2(399, 0));
    EXPECT_EQ(handler.ActiveIndicators().size(), 2u);
    DeactivateMode();
    EXPECT_TRUE(pool.GetUsed().empty());
    EXPECT_TRUE(handler.ActiveIndicators().empty());
}

namespace
{

CTargetHitSignal AgentHit(ServerData::EBodyPart part, EAgentState state, float distance, bool blocked = false)
{
    return CTargetHitSignal::OnAgentHit({}, part, EDamageSourceType::Player, EAgentState::AlertWaiting, {}, state, {},
                                        EAgentType::Combatant, {}, distance, blocked, false);
}

} // namespace

TEST_F(CGameplayHudTest, TheHitPanelDescribesTheFirstAgentOfEachShot)
{
    StartMission();
    auto& info = Find<CPlayerHitInfo>();
    struct SCase
    {
        const char* Name;
        CTargetHitSignal Hit;
        const char* Meters;
        const char* Body;
        const char* Message;
    };
    const SCase cases[] = {
        {"head kill far off", AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 150), "150.0m", "Head",
         "Kill - Long shot - Headshot"},
        {"exactly 110 m is not long", AgentHit(ServerData::EBodyPart::LeftLowerLeg, EAgentState::RecoveringHurt, 110), "110.0m", "Shin",
         "Injured"},
        {"armour", AgentHit(ServerData::EBodyPart::UpperBody, EAgentState::AlertWaiting, 80, true), "80.0m", "Body", "Blocked"},
        {"a barrel going up", CTargetHitSignal::OnExplosionHit(130, false), "130.0m", "Explosive barrel", " - Long shot"},
        // A drone that survives the hit is still called a drone.
        {"a drone hit", CTargetHitSignal::OnDroneHit(EDamageSourceType::Player, EAgentState::None, EAgentState::None, 60), "60.0m", "Drone",
         ""},
        {"a drone downed", CTargetHitSignal::OnDroneHit(EDamageSourceType::Player, EAgentState::None, EAgentState::Dead, 60), "60.0m",
         "Drone", "Kill"},
    };
    for (const auto& c : cases)
    {
        Player.Bus.Send(CShootSignal(false));
        Player.Bus.Send(c.Hit);
        EXPECT_EQ(info.MetersText(), c.Meters) << c.Name;
        EXPECT_EQ(info.BodyText(), c.Body) << c.Name;
        EXPECT_EQ(info.InjuryText(), c.Message) << c.Name;
    }

    // A blast on a vehicle is named for the vehicle, and so is the kill it makes; a barrel's blast stays the barrel's.
    auto blastKill = AgentHit(ServerData::EBodyPart::UpperBody, EAgentState::Dead, 72);
    blastKill.DamageSourceType = EDamageSourceType::Explosion;
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(CTargetHitSignal::OnExplosionHit(70, true));
    EXPECT_EQ(info.BodyText(), "Vehicle blast");
    Player.Bus.Send(blastKill);
    EXPECT_EQ(info.BodyText(), "Vehicle blast");
    EXPECT_EQ(info.InjuryText(), "Kill - Explosive kill");
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(CTargetHitSignal::OnExplosionHit(70, false));
    Player.Bus.Send(blastKill);
    EXPECT_EQ(info.BodyText(), "Explosive barrel");

    // A shot through two enemies: the second only moves the distance.
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 90));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::RightHand, EAgentState::RecoveringHurt, 95));
    EXPECT_EQ(info.BodyText(), "Head");
    EXPECT_EQ(info.MetersText(), "95.0m");
    // An enemy's bullet changes nothing, not even the distance.
    auto enemyShot = AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 40);
    enemyShot.DamageSourceType = EDamageSourceType::Agent;
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(enemyShot);
    EXPECT_EQ(info.MetersText(), "95.0m");
    EXPECT_EQ(info.BodyText(), "Head");
}

TEST_F(CGameplayHudTest, TheHitPanelFadesInStaysThreeSecondsOnRealTimeAndHidesWithTheHud)
{
    StartMission();
    auto& info = Find<CPlayerHitInfo>();
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 152.4f));
    // The panel runs on real time, so a frozen game does not keep it up.
    Player.Scheduler.SetTimeScale(0);
    Seconds(0.6f);
    EXPECT_EQ(info.Alpha(), 1);
    for (const char* text : {"Meters", "Body", "Message"})
    {
        EXPECT_NEAR(info.Object().FindPath(text)->Transform().LocalScale().x, 1, 1e-4f) << text;
    }
    ExpectTextsFit(info.Object());
    Shot("hud_hit_info");
    Seconds(1.7f);
    // A newer hit restarts the show from its fade-in, and the cut-short one does not hide it.
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::UpperBody, EAgentState::RecoveringHurt, 70));
    Seconds(0.3f);
    EXPECT_EQ(info.Alpha(), 1);
    EXPECT_EQ(info.BodyText(), "Body");
    Seconds(3.2f);
    EXPECT_EQ(info.Alpha(), 0);
    Player.Scheduler.SetTimeScale(1);

    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 50));
    Seconds(0.3f);
    DeactivateMode();
    EXPECT_EQ(info.Alpha(), 0);
    // The game's reset ends a show and hides it too.
    LoadMode(EnterMission());
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 50));
    Seconds(0.3f);
    Cts.Cancel();
    Frame();
    EXPECT_EQ(info.Alpha(), 0);
}

} // namespace HudTests
