/*
 * Drives the pain overlay through health signals on the player's bus and reads back its pulse, its
 * flash, its alpha and two of its children. The fixture builds the scene from the overlay's layout
 * and runs a frame before looking the overlay up. The tests then step time with Seconds, since
 * pulse and flash are animations whose state depends on how long they have run.
 */
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/ui/gameplay/health/PainHudOverlay.h"
#include "HudTestSupport.h"

namespace HudTests
{

namespace
{

// The shipped overlay: pain from 30 % of health (45 of 150) pulses, a hit flashes.
class CPainOverlayTest : public CHudTest
{
protected:
    CPainOverlayTest()
    {
        LoadScene("[]", R"(
  - include: gameplay/pain_overlay
)");
        Frame();
        Overlay = &Find<CPainHudOverlay>();
    }

    void Health(float health, bool isHit) { Player.Bus.Send(CPlayerHealthChangedSignal(health, isHit)); }
    // The drawn tint is not the overlay's own alpha: at rest Alpha() is 1 while this reads 0.
    float Shown() { return Overlay->Object().FindChild("Tint")->RequireComponent<CUiImage>().Color().a; }
    bool Splatter() { return Overlay->Object().FindChild("Splatter")->ActiveSelf(); }

    CPainHudOverlay* Overlay = nullptr;
};

} // namespace

TEST_F(CPainOverlayTest, LowHealthPulsesUntilTheHealthRisesAgain)
{
    EXPECT_EQ(Overlay->Alpha(), 1.0f);
    EXPECT_EQ(Shown(), 0.0f);
    struct SCase
    {
        float Health;
        bool Pulsing;
    };
    // The steps run in order on one overlay: 45.5 stays calm, 45 itself starts the pulse, 46 ends
    // it.
    for (const SCase& step : {SCase{150, false}, SCase{60, false}, SCase{45.5f, false}, SCase{45, true}, SCase{10, true}, SCase{46, false}})
    {
        Health(step.Health, false);
        EXPECT_EQ(Overlay->IsPulsing(), step.Pulsing) << step.Health;
        if (step.Pulsing)
        {
            EXPECT_TRUE(Splatter()) << step.Health;
        }
    }
    Health(40, false);
    EXPECT_NEAR(Overlay->Alpha(), 0.8f, 1e-4f);
    Seconds(0.6f);
    // Half way from the pulse's start to its other end, and the overlay shows.
    EXPECT_LT(Overlay->Alpha(), 0.8f);
    EXPECT_GT(Shown(), 0.2f);
}

TEST_F(CPainOverlayTest, AHitFlashesOnceAndGivesBackToThePulse)
{
    Health(120, true);
    EXPECT_TRUE(Overlay->IsFlashing());
    EXPECT_TRUE(Splatter());
    Seconds(0.15f);
    EXPECT_NEAR(Overlay->Alpha(), 0.3f, 0.02f);
    // A second hit while the first flashes does not start it over.
    Health(110, true);
    // Now 0.45 s after the first hit but only 0.3 s after the second.
    Seconds(0.3f);
    EXPECT_FALSE(Overlay->IsFlashing());
    EXPECT_EQ(Overlay->Alpha(), 1.0f);
    EXPECT_FALSE(Splatter());

    Health(40, false);
    ASSERT_TRUE(Overlay->IsPulsing());
    Health(30, true);
    // A flash suspends the pulse, which resumes below without another health signal.
    EXPECT_FALSE(Overlay->IsPulsing());
    Seconds(0.5f);
    EXPECT_FALSE(Overlay->IsFlashing());
    EXPECT_TRUE(Overlay->IsPulsing());
    EXPECT_TRUE(Splatter());
}

TEST_F(CPainOverlayTest, LeavingTheModeRestsTheOverlay)
{
    Health(20, true);
    Frame();
    Player.Bus.Send(CGameModeDeactivatedSignal(nullptr, EGameMode::MainMenu));
    EXPECT_FALSE(Overlay->IsFlashing());
    EXPECT_FALSE(Overlay->IsPulsing());
    EXPECT_EQ(Overlay->Alpha(), 1.0f);
    EXPECT_FALSE(Splatter());
    // Time for a suspended pulse to come back, which it must not.
    Seconds(1);
    EXPECT_EQ(Overlay->Alpha(), 1.0f);
}

} // namespace HudTests
