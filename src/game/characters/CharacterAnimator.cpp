/*
 * Turns gameplay calls into parameter writes on the model's animator, and clip events back into
 * callbacks. The setters reach the animator through Animator() and the parameter ids through
 * Hashes(). A call that starts or ends a clip may leave callbacks in two shared slots, _onShot and
 * _onAnimationDone; the clip's events arrive in OnAnimationEvent, which runs the matching slot.
 * Setup checks the graph once, enables the animator and picks a variant, and Update picks again on
 * a timer.
 */
#include "game/characters/CharacterAnimator.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"

#include <stdexcept>
#include <utility>

namespace Morvik
{

namespace
{
using Platform::EAnimatorParameterType;

// One row of the table that CheckGraph compares with a graph.
struct SParameterSpec
{
    const char* Name;
    EAnimatorParameterType Type;
};

// Every parameter the game drives, with its kind.
constexpr SParameterSpec CharacterParameters[] = {
    {CCharacterAnimator::IsHurtName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::IsCrouchingName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::InCombatName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::InClimbName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::RunName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::ShootName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::RecoverName, EAnimatorParameterType::Trigger},
    {CCharacterAnimator::ParalysisName, EAnimatorParameterType::Trigger},
    {CCharacterAnimator::AnimationSpeedName, EAnimatorParameterType::Float},
    {CCharacterAnimator::MoveAnimationSpeedName, EAnimatorParameterType::Float},
    {CCharacterAnimator::AlertedName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::DrivingName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::SittingName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::SpecialName, EAnimatorParameterType::Trigger},
    {CCharacterAnimator::WalkDirectionName, EAnimatorParameterType::Float},
    {CCharacterAnimator::AnimationVariantName, EAnimatorParameterType::Int},
    {CCharacterAnimator::IsMountingName, EAnimatorParameterType::Bool},
    {CCharacterAnimator::MountAngleName, EAnimatorParameterType::Float},
    {CCharacterAnimator::IsParachutingName, EAnimatorParameterType::Bool},
};

// Ids worked out from the names, so that the setters do not hash a string on every call. A new
// parameter needs a name in the header, an entry here and a row in CharacterParameters; nothing
// ties the three together at compile time, and CheckGraph looks only at the rows.
struct SHashes
{
    int IsHurtHash = Platform::CAnimator::StringToHash(CCharacterAnimator::IsHurtName);
    int IsCrouchingHash = Platform::CAnimator::StringToHash(CCharacterAnimator::IsCrouchingName);
    int InCombatHash = Platform::CAnimator::StringToHash(CCharacterAnimator::InCombatName);
    int InClimbHash = Platform::CAnimator::StringToHash(CCharacterAnimator::InClimbName);
    int RunHash = Platform::CAnimator::StringToHash(CCharacterAnimator::RunName);
    int ShootHash = Platform::CAnimator::StringToHash(CCharacterAnimator::ShootName);
    int RecoverHash = Platform::CAnimator::StringToHash(CCharacterAnimator::RecoverName);
    int ParalysisHash = Platform::CAnimator::StringToHash(CCharacterAnimator::ParalysisName);
    int AnimationSpeedHash = Platform::CAnimator::StringToHash(CCharacterAnimator::AnimationSpeedName);
    int MoveAnimationSpeedHash = Platform::CAnimator::StringToHash(CCharacterAnimator::MoveAnimationSpeedName);
    int AlertedHash = Platform::CAnimator::StringToHash(CCharacterAnimator::AlertedName);
    int DrivingHash = Platform::CAnimator::StringToHash(CCharacterAnimator::DrivingName);
    int SittingHash = Platform::CAnimator::StringToHash(CCharacterAnimator::SittingName);
    int SpecialHash = Platform::CAnimator::StringToHash(CCharacterAnimator::SpecialName);
    int WalkDirectionHash = Platform::CAnimator::StringToHash(CCharacterAnimator::WalkDirectionName);
    int AnimationVariantHash = Platform::CAnimator::StringToHash(CCharacterAnimator::AnimationVariantName);
    int IsMountingHash = Platform::CAnimator::StringToHash(CCharacterAnimator::IsMountingName);
    int MountAngleHash = Platform::CAnimator::StringToHash(CCharacterAnimator::MountAngleName);
    int IsParachutingHash = Platform::CAnimator::StringToHash(CCharacterAnimator::IsParachutingName);
};

/// Worked out once, the first time a character animator is used.
const SHashes& Hashes()
{
    static const SHashes hashes;
    return hashes;
}
} // namespace

// Gathers every mismatch before throwing, so one run shows all that a graph needs. A graph called
// Guard with no Run and with Shoot as a Trigger gives "Character animator graph Guard: missing Run
// (Bool); Shoot is a Trigger, not a Bool;".
void CCharacterAnimator::CheckGraph(const Platform::CAnimatorGraph& graph, std::string_view graphName)
{
    std::string problems;
    for (const auto& spec : CharacterParameters)
    {
        const int index = graph.FindParameter(std::string_view(spec.Name));
        // A negative index means not found and must be ruled out first: the cast to std::size_t
        // below would turn it into a huge subscript.
        if (index < 0)
        {
            problems += Platform::Format(" missing {0} ({1});", spec.Name, Platform::EnumName(spec.Type));
        }
        else if (graph.Parameters()[static_cast<std::size_t>(index)].Type != spec.Type)
        {
            problems += Platform::Format(" {0} is a {1}, not a {2};", spec.Name,
                                         Platform::EnumName(graph.Parameters()[static_cast<std::size_t>(index)].Type),
                                         Platform::EnumName(spec.Type));
        }
    }
    if (!problems.empty())
    {
        throw std::invalid_argument(Platform::Format("Character animator graph {0}:{1}", graphName, problems));
    }
}

// Looks the component up on first use and keeps the reference, so the setters do not depend on
// Setup having run.
Platform::CAnimator& CCharacterAnimator::Animator()
{
    if (!_animator)
    {
        _animator = &Object().RequireComponent<Platform::CAnimator>();
    }
    return *_animator;
}

// May be called again each time the model is taken into use: the graph check runs once per
// component, the enabling and the variant pick run every time.
void CCharacterAnimator::Setup()
{
    if (!_graphChecked)
    {
        // Set before the check, so a bad graph is logged once and not at every Setup.
        _graphChecked = true;
        if (const auto& graph = Animator().Graph())
        {
            try
            {
                // The exception ends in the handler below: a bad graph costs an error line, and
                // the character is still enabled.
                CheckGraph(*graph, Object().Name());
            }
            catch (const std::exception& error)
            {
                Platform::LogError("{}", error.what());
            }
        }
    }
    SetAnimatorEnabled(true);
    RandomizeAnimationVariant();
}

void CCharacterAnimator::SetAnimatorEnabled(bool enabled)
{
    Animator().SetEnabled(enabled);
}

void CCharacterAnimator::SetIsHurt(bool isHurt)
{
    Animator().SetBool(Hashes().IsHurtHash, isHurt);
}

void CCharacterAnimator::SetIsCrouching(bool isCrouching)
{
    Animator().SetBool(Hashes().IsCrouchingHash, isCrouching);
}

void CCharacterAnimator::SetInCombat(bool inCombat)
{
    Animator().SetBool(Hashes().InCombatHash, inCombat);
}

void CCharacterAnimator::SetAlerted(bool alerted)
{
    Animator().SetBool(Hashes().AlertedHash, alerted);
}

void CCharacterAnimator::SetDriving(bool driving)
{
    Animator().SetBool(Hashes().DrivingHash, driving);
}

void CCharacterAnimator::SetSitting(bool sitting)
{
    Animator().SetBool(Hashes().SittingHash, sitting);
}

// The move parameter is the product of two speeds that change separately, so each is stored and
// either call can work the product out again. SetAnimationSpeed(1.5) then Run(2) writes 3; a later
// SetAnimationSpeed(0.5) writes 1 without another Run. Both speeds start at 0, so the product
// stays 0 until both are set.
void CCharacterAnimator::Run(float moveAnimationSpeed)
{
    _moveAnimationSpeed = moveAnimationSpeed;
    Animator().SetFloat(Hashes().MoveAnimationSpeedHash, _animationSpeed * moveAnimationSpeed);
    Animator().SetBool(Hashes().RunHash, true);
}

// Keeps _moveAnimationSpeed, so SetAnimationSpeed goes on scaling the last running speed.
void CCharacterAnimator::StopRun()
{
    Animator().SetBool(Hashes().RunHash, false);
}

void CCharacterAnimator::SetAnimationSpeed(float animationSpeed)
{
    _animationSpeed = animationSpeed;
    Animator().SetFloat(Hashes().AnimationSpeedHash, animationSpeed);
    Animator().SetFloat(Hashes().MoveAnimationSpeedHash, _moveAnimationSpeed * animationSpeed);
}

void CCharacterAnimator::SetWalkDirection(float walkDirection)
{
    Animator().SetFloat(Hashes().WalkDirectionHash, walkDirection);
}

void CCharacterAnimator::SetMountAngle(float angle)
{
    Animator().SetFloat(Hashes().MountAngleHash, angle);
}

// A count below 1 leaves the animator's current variant as it is.
void CCharacterAnimator::RandomizeAnimationVariant()
{
    if (_maxRandomVariantCount < 1)
    {
        return;
    }
    Animator().SetInteger(Hashes().AnimationVariantHash, Platform::CRandomSource::Global().Next(_maxRandomVariantCount));
}

// Stores the callbacks before raising the flag, so the clip's first event already finds them. The
// flag is a Bool and holds until StopShoot.
void CCharacterAnimator::Shoot(CCallback onShotFired, CCallback onAnimationEnd)
{
    _onShot = std::move(onShotFired);
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetBool(Hashes().ShootHash, true);
}

// Lowers only the flag. The callbacks stay, so an end event that comes afterwards still reaches
// the caller.
void CCharacterAnimator::StopShoot()
{
    Animator().SetBool(Hashes().ShootHash, false);
}

// Leaves _onShot as an earlier call set it; the overload with two callbacks replaces both slots.
void CCharacterAnimator::SetSpecial(CCallback onAnimationEnd)
{
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetTrigger(Hashes().SpecialHash);
}

void CCharacterAnimator::SetSpecial(CCallback onShotFired, CCallback onAnimationEnd)
{
    _onShot = std::move(onShotFired);
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetTrigger(Hashes().SpecialHash);
}

void CCharacterAnimator::SetRopeClimb()
{
    Animator().SetBool(Hashes().InClimbHash, true);
}

// The callback is for the clip that leaves the rope, so it is stored as the flag drops;
// SetRopeClimb takes none.
void CCharacterAnimator::SetRopeClimbEnd(CCallback onAnimationEnd)
{
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetBool(Hashes().InClimbHash, false);
}

// DisableAnimator may have switched the animator off, so it is enabled before the trigger is set.
void CCharacterAnimator::Recover(CCallback onAnimationEnd)
{
    _onAnimationDone = std::move(onAnimationEnd);
    SetAnimatorEnabled(true);
    Animator().SetTrigger(Hashes().RecoverHash);
}

void CCharacterAnimator::Paralysis(CCallback onAnimationEnd)
{
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetTrigger(Hashes().ParalysisHash);
}

void CCharacterAnimator::Mount(CCallback onAnimationEnd)
{
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetBool(Hashes().IsMountingHash, true);
}

void CCharacterAnimator::StopMount()
{
    Animator().SetBool(Hashes().IsMountingHash, false);
}

void CCharacterAnimator::Parachute()
{
    Animator().SetBool(Hashes().IsParachutingHash, true);
}

void CCharacterAnimator::StopParachute(CCallback onAnimationEnd)
{
    _onAnimationDone = std::move(onAnimationEnd);
    Animator().SetBool(Hashes().IsParachutingHash, false);
}

// Leaves _onShot in place, so one Shoot can give several shots, one for each event.
void CCharacterAnimator::animation_Shoot()
{
    // A shot event of a clip being faded into or out of fires nothing: only the settled shooting clip shoots.
    if (Animator().IsInTransition(0))
    {
        return;
    }
    if (_onShot)
    {
        // A copy: the callback may start another clip and so replace itself.
        CCallback onShot = _onShot;
        onShot();
    }
}

// All clips share the one end slot: the latest call that takes an end callback wins, and the one
// it replaces is dropped without being run. The slot is not emptied here, so a further end event
// runs the same callback again.
void CCharacterAnimator::animation_End()
{
    if (_onAnimationDone)
    {
        // Copied for the same reason as in animation_Shoot: done() may assign _onAnimationDone,
        // and a std::function must not be destroyed while it runs.
        CCallback done = _onAnimationDone;
        done();
    }
}

// Events with other names are ignored.
void CCharacterAnimator::OnAnimationEvent(Platform::CAnimator& /*animator*/, const Platform::SAnimationEvent& event)
{
    if (event.Name() == ShootEventName)
    {
        animation_Shoot();
    }
    else if (event.Name() == EndEventName)
    {
        animation_End();
    }
}

// Drops the callbacks, and with them whatever they captured, so a late clip event cannot call back
// into the model's previous use. Animator parameters, both speeds and the graph check are left
// alone.
void CCharacterAnimator::Clear()
{
    _onShot = nullptr;
    _onAnimationDone = nullptr;
    _variantTimer = 0;
}

void CCharacterAnimator::Update()
{
    if (_maxRandomVariantCount < 1)
    {
        return;
    }
    // With no current scheduler the timer stands still.
    _variantTimer += Platform::CScheduler::HasCurrent() ? Platform::CScheduler::Current().DeltaTime() : 0.0f;
    if (_variantTimer >= VariantRotationInterval)
    {
        // Restarts from zero and drops the overshoot: frames of 0.2 s pick at 0.6 s, then at 1.2
        // s. A long frame gives one pick, not several.
        _variantTimer = 0;
        RandomizeAnimationVariant();
    }
}

REGISTER_COMPONENT(CCharacterAnimator);

} // namespace Morvik
