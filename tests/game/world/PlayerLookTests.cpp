/*
 * Builds the player's rotation rig from a template, places it on points with given start angles
 * and ranges, and feeds it drags and edge scrolls over the bus. Input moves the target angles,
 * read as CurrentYaw and CurrentPitch, at once and within the point's limits; StepFrame then turns
 * the rig's parent towards them over time, and StepLateFrame moves the weapon. The angle and
 * smoothing helpers are also tested on their own.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Scene.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/player/PlayerRotation.h"
#include "support/game/GameplayTuning.h"
#include "support/game/PlayerWorld.h"
#include "support/game/RigTemplates.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

class CPlayerLookTest : public testing::Test
{
protected:
    CPlayerLookTest()
    {
        Config = MorvikTest::GameplayTuning("playerRotationStep: 10\nsensitivityX: 5\nsensitivityY: 4\n");
        World.Start();
        Rig = &Loader.Instantiate(MorvikTest::PlayerRotationTemplate(), Scene).RequireComponent<CPlayerRotation>();
        // The rig gets its bus, config and user here, ahead of Initialize. The config has to be
        // filled by then, which is why the tuning is read first.
        Rig->Inject(World.Bus, World.Remote, Config, World.Get<CUser>());
        Rig->Initialize();
    }
    ~CPlayerLookTest() override { Scene.DestroyAll(); }

    // The ranges reach to both sides: a yaw range of 30 allows -30 to 30. The doubled braces in
    // the format text come out as single ones in the YAML.
    CPlayerPoint& Point(vec3 initialEuler, float yawRange = 45, float pitchRange = 60)
    {
        const std::string yaml =
            Format("name: Point\ncomponents:\n  - type: CPlayerPoint\n    fields: {{initialRotationTransform: Initial, "
                   "rangeRotationXAngle: {0}, rangeRotationYAngle: {1}}}\nchildren:\n  - name: Initial\n"
                   "    rotation: [{2}, {3}, {4}]\n",
                   yawRange, pitchRange, initialEuler.x, initialEuler.y, initialEuler.z);
        return Loader.Instantiate(ParseYaml(yaml, "point.yaml"), Scene).RequireComponent<CPlayerPoint>();
    }
    void Drag(float dx, float dy) { World.Bus.Send(CDragUpdateSignal(vec2(dx, dy), vec2(0.0f))); }

    MorvikTest::CPlayerWorld World;
    CGameplayConfig Config;
    CScene Scene{"Look"};
    CTemplateLoader Loader;
    CPlayerRotation* Rig = nullptr;
};

TEST_F(CPlayerLookTest, AStartTurnedLeftAndDownIsSignedSoTheFirstDragMovesOnFromIt)
{
    Rig->UpdateSensitivity(0.5f);
    Rig->SetPlayerPoint(Point({-10, -20, 0}));
    // Read back from the rotation these are 350 and 340; left there, the first drag would clamp them to +60 and +45.
    EXPECT_NEAR(Rig->CurrentPitch(), -10.0f, 1e-3f);
    EXPECT_NEAR(Rig->CurrentYaw(), -20.0f, 1e-3f);

    // At setting 0.5 and a configured X sensitivity of 5 a drag of 2 turns by 1 degree, so -20
    // becomes -19.
    Drag(2, 0);
    EXPECT_NEAR(Rig->CurrentPitch(), -10.0f, 1e-3f);
    EXPECT_NEAR(Rig->CurrentYaw(), -19.0f, 1e-3f);
}

TEST_F(CPlayerLookTest, DragsStopExactlyAtThePointsLimits)
{
    Rig->UpdateSensitivity(0.5f);
    Rig->SetPlayerPoint(Point({0, 0, 0}, 30, 20));
    // Drags far past the range in both axes; a negative y raises the pitch, so it ends at +20.
    Drag(1000, -1000);
    EXPECT_FLOAT_EQ(Rig->CurrentYaw(), 30.0f);
    EXPECT_FLOAT_EQ(Rig->CurrentPitch(), 20.0f);
    Drag(-5000, 5000);
    EXPECT_FLOAT_EQ(Rig->CurrentYaw(), -30.0f);
    EXPECT_FLOAT_EQ(Rig->CurrentPitch(), -20.0f);
    // Edge scrolling obeys the same yaw limit, and with no y part it leaves the pitch where the
    // drag put it.
    World.Bus.Send(CEdgeScrollSignal(vec2(10000, 0)));
    EXPECT_FLOAT_EQ(Rig->CurrentYaw(), 30.0f);
    EXPECT_FLOAT_EQ(Rig->CurrentPitch(), -20.0f);
}

TEST_F(CPlayerLookTest, SensitivitySettingHalvesKeepsOrTriplesTheConfiguredOne)
{
    // The factor climbs in two straight pieces, from 0.5 to 1 over the lower half of the setting
    // and from 1 to 3 over the upper, so 0.25 gives 0.75.
    for (auto [setting, factor] : {std::pair{0.0f, 0.5f}, {0.25f, 0.75f}, {0.5f, 1.0f}, {1.0f, 3.0f}})
    {
        Rig->UpdateSensitivity(setting);
        EXPECT_FLOAT_EQ(Rig->EffectiveSensitivityX(), 5.0f * factor) << setting;
        EXPECT_FLOAT_EQ(Rig->EffectiveSensitivityY(), 4.0f * factor) << setting;
    }
}

TEST_F(CPlayerLookTest, WhileFrozenDragsMoveTheTargetAndTheRigCatchesUpAfterwards)
{
    Rig->UpdateSensitivity(0.5f);
    Rig->SetPlayerPoint(Point({0, 0, 0}));
    World.Bus.Send(CSetFreezeStateSignal(true));
    // Worth 20 degrees of yaw. The frozen rig must not show any of it in the next step, nor lose
    // it.
    Drag(40, 0);
    Rig->StepFrame(0.1f);
    EXPECT_NEAR(QuatToEuler(Rig->RotateParent().LocalRotation()).y, 0.0f, 1e-3f);
    World.Bus.Send(CSetFreezeStateSignal(false));
    // Two seconds of frames, enough for the smoothed turn to come within 0.05 of the target.
    for (int i = 0; i < 120; ++i)
    {
        Rig->StepFrame(1.0f / 60.0f);
    }
    EXPECT_NEAR(QuatToEuler(Rig->RotateParent().LocalRotation()).y, 20.0f, 0.05f);
}

TEST_F(CPlayerLookTest, StandardFeelLeavesTheRifleAloneOnAFrameWithoutTime)
{
    Rig->UpdateSensitivity(0.5f);
    Rig->SetPlayerPoint(Point({0, 0, 0}));
    Drag(40, 20);
    const quat before = Rig->WeaponTransform().LocalRotation();
    // The drag has left the weapon something to follow, yet a step of no time must keep the
    // rotation exactly equal; the next real frame shows that it was waiting to move.
    Rig->StepLateFrame(0.0f);
    EXPECT_EQ(Rig->WeaponTransform().LocalRotation(), before);
    Rig->StepLateFrame(1.0f / 60.0f);
    EXPECT_NE(Rig->WeaponTransform().LocalRotation(), before);
}

TEST(CPlayerLookMath, AnglesWrapIntoTheSignedHalfTurnAndTheSpringSettlesOnItsTarget)
{
    // The range is open at -180 and closed at 180, so -180 itself becomes 180, and 540 less a full
    // turn does too.
    for (auto [in, out] : {std::pair{350.0f, -10.0f}, {180.0f, 180.0f}, {-180.0f, 180.0f}, {540.0f, 180.0f}, {10.0f, 10.0f}})
    {
        EXPECT_FLOAT_EQ(CPlayerRotation::SignedAngle(in), out) << in;
    }
    EXPECT_FLOAT_EQ(CPlayerRotation::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Carried from call to call by reference; the smoothing needs its own last velocity back to go
    // on evenly.
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 600; ++i)
    {
        value = CPlayerRotation::SmoothDamp(value, 30.0f, velocity, 0.15f, 1.0f / 60.0f);
        // Checked at every step, as the value may approach the target but never overshoot it.
        ASSERT_LE(value, 30.0f);
    }
    EXPECT_NEAR(value, 30.0f, 1e-3f);
}

} // namespace
