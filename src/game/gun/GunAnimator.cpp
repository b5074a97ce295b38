/*
 * Translates bus messages into parameters of the rifle's animator graph, and the graph's state
 * changes back into messages. Setup stores the services and subscribes; Update then waits for the
 * graph and attaches reporters, which call EnterState and ExitState with name hashes. Those turn
 * the hash into an enum value and raise the component's own events, whose handlers here set the
 * reload speed, the animation speed and the reload flag. _activeState is the shared record of
 * where the graph stands.
 */
#include "game/gun/GunAnimator.h"

#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/gun/AnimatorStateReporter.h"
#include "game/gun/WeaponGameplayData.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"

#include <array>

namespace Morvik
{

namespace
{
// The graph's state names; IdlePhone's state is called "PhoneIdle" there.
constexpr std::array<std::pair<EGunAnimatorState, const char*>, 10> StateNames{{
    {EGunAnimatorState::Idle, "Idle"},
    {EGunAnimatorState::Shoot, "Shoot"},
    {EGunAnimatorState::Reload, "Reload"},
    {EGunAnimatorState::QuickReload, "QuickReload"},
    {EGunAnimatorState::Zoom, "Zoom"},
    {EGunAnimatorState::Unzoom, "Unzoom"},
    {EGunAnimatorState::Aim, "Aim"},
    {EGunAnimatorState::ShowPhone, "ShowPhone"},
    {EGunAnimatorState::HidePhone, "HidePhone"},
    {EGunAnimatorState::IdlePhone, "PhoneIdle"},
}};
} // namespace

// The parameter names are hashed once here, so later calls pass integers. A name has to match the
// graph's parameter exactly, since its hash is all that is passed on.
CGunAnimator::CGunAnimator()
    : _reloadActionId(Platform::CAnimator::StringToHash("ReloadAction")),
      _zoomActionId(Platform::CAnimator::StringToHash("ZoomAction")),
      _reloadSpeedId(Platform::CAnimator::StringToHash("ReloadSpeed")),
      _animationSpeedId(Platform::CAnimator::StringToHash("AnimationSpeed")),
      _shootSpeedId(Platform::CAnimator::StringToHash("ShootSpeed")),
      _bulletTimeId(Platform::CAnimator::StringToHash("BulletTime")),
      _isShowPhoneId(Platform::CAnimator::StringToHash("IsShowPhone"))
{
}

const char* CGunAnimator::StateName(EGunAnimatorState state)
{
    for (const auto& [entry, name] : StateNames)
    {
        if (entry == state)
        {
            return name;
        }
    }
    return "";
}

// Hashes the table's names one by one until one matches, so the table stays the single list of
// states. A state outside it comes back as None.
EGunAnimatorState CGunAnimator::StateOfHash(int stateHash)
{
    for (const auto& [entry, name] : StateNames)
    {
        if (Platform::CAnimator::StringToHash(name) == stateHash)
        {
            return entry;
        }
    }
    return EGunAnimatorState::None;
}

void CGunAnimator::Setup(OrvaneEngine::IEventBus& eventBus, const CWeaponGameplayData& gameplayData, CCameraAnimator& cameraAnimator)
{
    Setup(eventBus, gameplayData.ReloadTime, cameraAnimator);
}

void CGunAnimator::Setup(OrvaneEngine::IEventBus& eventBus, float reloadTime, CCameraAnimator& cameraAnimator)
{
    _eventBus = &eventBus;
    _cameraAnimator = &cameraAnimator;
    // The rifle's own controller goes to the camera animator before the subscriptions, so no
    // message handler runs ahead of it.
    _cameraAnimator->SetupAnimatorController(_cameraOverrideController);
    _reloadTime = reloadTime;
    _eventBus->Subscribe(this, &CGunAnimator::OnTouchInputStart);
    _eventBus->Subscribe(this, &CGunAnimator::OnShoot);
    _eventBus->Subscribe(this, &CGunAnimator::OnReload);
    _eventBus->Subscribe(this, &CGunAnimator::OnZoomSwitch);
    _eventBus->Subscribe(this, &CGunAnimator::OnBulletTime);
    _eventBus->Subscribe(this, &CGunAnimator::OnGameTimeScaleChanged);
    _eventBus->Subscribe(this, &CGunAnimator::OnBulletTimeScaleChange);
    _eventBus->Subscribe(this, &CGunAnimator::OnShootAudio);
    // The component listens to its own events as well, so its reactions run in the same Invoke as
    // those of outside listeners.
    OnStateEnter.Subscribe(this, &CGunAnimator::OnEnteredState);
    OnStateExit.Subscribe(this, &CGunAnimator::OnExitedState);
}

void CGunAnimator::Update()
{
    // Tried again each frame until AttachStateReporters finds a graph; _eventBus is set only by
    // Setup, so nothing is reported before then.
    if (!_reportersAttached && _eventBus)
    {
        AttachStateReporters();
    }
}

void CGunAnimator::AttachStateReporters()
{
    if (!_animator || !_animator->Graph())
    {
        return;
    }
    // Set only once the graph is there. Setting it above the check would end the retries, and
    // setting it never would add another reporter to each state every frame.
    _reportersAttached = true;
    // The graph is content; the reporting is the gun's own, so the rifle's states always reach the shot and the zoom.
    for (const auto& [state, name] : StateNames)
    {
        // FindState gives a negative index for a state this graph lacks; such a state is skipped.
        if (_animator->Graph()->FindState(0, Platform::CAnimator::StringToHash(name)) >= 0)
        {
            _animator->AddStateBehaviour(0, name, std::make_unique<CAnimatorStateReporter>());
        }
    }
    // The animator entered its first state before the reporters were there.
    const int current = _animator->CurrentStateInfo(0).NameHash;
    // Entered by hand only while no state has been recorded, so a state already reported is not
    // announced twice.
    if (StateOfHash(current) != EGunAnimatorState::None && _activeState == EGunAnimatorState::None)
    {
        EnterState(current);
    }
}

void CGunAnimator::EnterState(int stateHash)
{
    const EGunAnimatorState state = StateOfHash(stateHash);
    // Recorded before anything is sent, because bus listeners may ask for ActiveState and
    // RefreshAnimationSpeed reads it during Invoke.
    _activeState = state;
    if (_eventBus)
    {
        _eventBus->Send(CGunAnimateChanged(state));
    }
    OnStateEnter.Invoke(state);
}

// Leaves _activeState alone: it keeps naming the state just left until the next EnterState.
void CGunAnimator::ExitState(int stateHash)
{
    OnStateExit.Invoke(StateOfHash(stateHash));
}

void CGunAnimator::OnEnteredState(EGunAnimatorState state)
{
    // A reload time of zero or less skips the division below and leaves the flag down, so the
    // graph keeps its own reload speed.
    if (state == EGunAnimatorState::Reload && !_reloadSpeedInitialised && _reloadTime > 0)
    {
        // The reload clip is stretched to the weapon's reload time, measured once per gun.
        _reloadSpeedInitialised = true;
        // During a blend into Reload the current state is still the old one, so its length would
        // be the wrong one; the next state is the reload.
        const Platform::SAnimatorStateInfo next =
            _animator->IsInTransition(0) ? _animator->NextStateInfo(0) : _animator->CurrentStateInfo(0);
        // A clip of 3 seconds with a reload time of 2 gives 1.5, so it plays faster and ends on
        // time; a reload time of 6 gives 0.5. The camera gets the same factor to stay in step with
        // the rifle.
        const float speed = next.Length / _reloadTime;
        _animator->SetFloat(_reloadSpeedId, speed);
        _cameraAnimator->SetReloadSpeed(speed);
    }
    // Repeated on each entry because the speed depends on the active state as well as on the time
    // scale.
    RefreshAnimationSpeed();
    if (_cameraAnimator)
    {
        _cameraAnimator->GunStateChange(state);
    }
}

void CGunAnimator::OnExitedState(EGunAnimatorState state)
{
    if (state == EGunAnimatorState::HidePhone)
    {
        _animator->SetBool(_isShowPhoneId, true);
    }
    else if (state == EGunAnimatorState::Reload)
    {
        // The request stays up for the whole reload and is taken back on leaving the state, so
        // that it does not ask for another one.
        _animator->SetBool(_reloadActionId, false);
        _isReloading = false;
    }
}

void CGunAnimator::OnShoot(const CShootSignal& signal)
{
    // A hip-fire shot leaves the graph where it is; the others go to Shoot directly by name
    // instead of through a parameter.
    if (!signal.IsHipFire)
    {
        _animator->Play(StateName(EGunAnimatorState::Shoot), 0, 0);
    }
}

// Sound has its own signal, so it does not depend on the hip-fire check in OnShoot. A rifle
// without an audio component stays silent.
void CGunAnimator::OnShootAudio(const CShootAudioSignal& signal)
{
    if (_gunAudio)
    {
        _gunAudio->PlayShootSound(signal.WithBulletTime);
    }
}

void CGunAnimator::OnReload(const CReloadSignal& /*signal*/)
{
    // Raised on the request, not on entering Reload, so IsReloading already holds while the graph
    // is still on its way there.
    _isReloading = true;
    _animator->SetBool(_reloadActionId, true);
}

void CGunAnimator::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    _animator->SetBool(_zoomActionId, signal.IsZoomIn);
}

void CGunAnimator::OnBulletTime(const CBulletTimeSignal& signal)
{
    _animator->SetBool(_bulletTimeId, signal.IsActive);
}

// Feeds only the shoot speed; the general animation speed follows the game time scale instead.
void CGunAnimator::OnBulletTimeScaleChange(const CBulletTimeScaleChangeSignal& signal)
{
    _animator->SetFloat(_shootSpeedId, signal.NewTimeScale);
}

void CGunAnimator::OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal)
{
    // Kept as well as applied, so that later state changes can set the speed again from it.
    _animationTimeScale = signal.NewTimeScale;
    RefreshAnimationSpeed();
    _cameraAnimator->SetAnimationSpeed(signal.NewTimeScale);
}

void CGunAnimator::OnTouchInputStart(const CTouchInputStartSignal& /*signal*/)
{
    HidePhone();
}

bool CGunAnimator::IsIdleAnimationHeld() const
{
    return _activeState == EGunAnimatorState::Idle && _stopIdleAnimation;
}

void CGunAnimator::RefreshAnimationSpeed()
{
    if (_animator)
    {
        _animator->SetFloat(_animationSpeedId, IsIdleAnimationHeld() ? 0.0f : _animationTimeScale);
    }
}

void CGunAnimator::ShowPhone()
{
    _animator->SetBool(_isShowPhoneId, true);
}

void CGunAnimator::HidePhone()
{
    // Touches arrive in any state, so the parameter is lowered only while the phone is coming up
    // or held; elsewhere a touch changes nothing.
    if (_activeState == EGunAnimatorState::ShowPhone || _activeState == EGunAnimatorState::IdlePhone)
    {
        _animator->SetBool(_isShowPhoneId, false);
    }
}

void CGunAnimator::OnDestroy()
{
    // Subscriptions end with this component; the own reactions go with the events.
    OnStateEnter.Unsubscribe(this, &CGunAnimator::OnEnteredState);
    OnStateExit.Unsubscribe(this, &CGunAnimator::OnExitedState);
}

REGISTER_COMPONENT(CGunAnimator);

} // namespace Morvik
