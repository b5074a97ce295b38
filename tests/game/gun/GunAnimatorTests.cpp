/*
 * Drives the gun animator on a small hand-written graph and three clips without tracks, so the
 * timing can be worked out from the clip lengths alone. Signals sent on the bus change animator
 * parameters, Run steps the frames that let the graph react, and the states reported back collect
 * in Reported. Parameters are checked right after a signal, while state changes need frames in
 * between.
 */
#include "game/messages/gameplay/InputSignals.h"
#include "GunRigFixture.h"

using namespace Morvik;
using namespace Platform;

namespace
{

// A rifle graph with the gun's states and parameters but no reporters of its own: the gun puts them on.
constexpr const char* GraphYaml = R"(
parameters:
  - {name: ReloadAction, type: bool}
  - {name: ZoomAction, type: bool}
  - {name: ReloadSpeed, type: float, default: 1}
  - {name: AnimationSpeed, type: float, default: 1}
  - {name: ShootSpeed, type: float, default: 1}
  - {name: BulletTime, type: bool}
  - {name: IsShowPhone, type: bool}
layers:
  - name: Base
    default: Aim
    states:
      - name: Aim
        clip: hold
        transitions:
          - {to: Reload, when: [ReloadAction]}
          - {to: ShowPhone, when: [IsShowPhone]}
      - name: Shoot
        clip: shot
        speedParameter: ShootSpeed
        transitions:
          - {to: Aim, exitTime: 1}
      - name: Reload
        clip: reload
        speedParameter: ReloadSpeed
        transitions:
          - {to: Aim, exitTime: 1}
      - name: ShowPhone
        clip: shot
        transitions:
          - {to: HidePhone, when: [{parameter: IsShowPhone, mode: IfNot}]}
      - name: HidePhone
        clip: shot
        transitions:
          - {to: Aim, exitTime: 1}
)";

class CGunAnimatorTest : public GunTests::CGunRigTest
{
protected:
    CGunAnimatorTest()
    {
        AddClip("{name: hold, length: 1, loop: true, tracks: []}");
        AddClip("{name: shot, length: 0.5, loop: false, tracks: []}");
        AddClip("{name: reload, length: 2, loop: false, tracks: []}");
        // The clips must be kept before this call: no loader is passed, so a clip name missing
        // from Clips would resolve to null.
        BuildRifle(ParseYaml(GraphYaml, "gun.yaml"), 4.0f);
    }

    void AddClip(const std::string& yaml)
    {
        auto clip = CAnimationClip::FromJson(ParseYaml(yaml, "clip"), "clip");
        // The key is the name written inside the clip, which has to match the graph's clip
        // entries; a second clip of the same name replaces the first.
        Clips[clip->Name()] = clip;
    }
};

TEST_F(CGunAnimatorTest, TheFirstStateAndEveryLaterOneAreReportedWithoutReportersInTheGraph)
{
    Run(0.1f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    Bus.Send(CShootSignal());
    Run(0.1f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Shoot);
    // The shot clip lasts 0.5 s at speed 1 and leaves at its end, so 0.6 s more is enough to be
    // back in Aim.
    Run(0.6f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    EXPECT_EQ(Reported, (std::vector<EGunAnimatorState>{EGunAnimatorState::Aim, EGunAnimatorState::Shoot, EGunAnimatorState::Aim}));
}

TEST_F(CGunAnimatorTest, AReloadIsStretchedToTheWeaponsTimeOnceAndEndsWithItsState)
{
    Run(0.1f);
    Bus.Send(CReloadSignal());
    // Holds as soon as the signal is sent, before a frame has moved the graph into Reload.
    EXPECT_TRUE(Gun->IsReloading());
    Run(0.1f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Reload);
    // A 2-second clip over a 4-second reload.
    EXPECT_FLOAT_EQ(Animator->GetFloat("ReloadSpeed"), 0.5f);
    // At half speed the 2-second clip takes 4 s; with the 0.1 s already run this goes just past
    // its end.
    Run(4.2f);
    EXPECT_FALSE(Gun->IsReloading());
    // Were the parameter still set, Aim would go straight back into Reload.
    EXPECT_FALSE(Animator->GetBool("ReloadAction"));
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
}

TEST_F(CGunAnimatorTest, ATouchHidesThePhoneOnlyWhileItIsShown)
{
    Run(0.1f);
    Bus.Send(CTouchInputStartSignal());
    EXPECT_FALSE(Animator->GetBool("IsShowPhone"));
    Gun->ShowPhone();
    Run(0.1f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::ShowPhone);
    Bus.Send(CTouchInputStartSignal());
    // Kept shorter than the 0.5 s HidePhone clip, which would otherwise end and return to Aim
    // before the check.
    Run(0.1f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::HidePhone);
}

TEST_F(CGunAnimatorTest, TheShotSpeedFollowsTheKillCamerasClock)
{
    // Two signals feed two parameters: the bullet time scale sets ShootSpeed and the game time
    // scale sets AnimationSpeed, both without a frame being run.
    Bus.Send(CBulletTimeScaleChangeSignal(0.05f));
    EXPECT_FLOAT_EQ(Animator->GetFloat("ShootSpeed"), 0.05f);
    Bus.Send(CGameTimeScaleChangedSignal(0.01f));
    EXPECT_FLOAT_EQ(Animator->GetFloat("AnimationSpeed"), 0.01f);
}

} // namespace
