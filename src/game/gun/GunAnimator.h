#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/Event.h"
#include "game/camera/CameraAnimator.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/gun/GunAudio.h"

#include <array>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CAnimator;
}

namespace Morvik
{

class CCameraAnimator;
class CGunAudio;
class CWeaponGameplayData;
struct CBulletTimeScaleChangeSignal;
struct CBulletTimeSignal;
struct CGameTimeScaleChangedSignal;
struct CReloadSignal;
struct CShootAudioSignal;
struct CShootSignal;
struct CTouchInputStartSignal;
struct CZoomSwitchSignal;

/// Reads the rifle's animation states as the animator enters and leaves them.
class IAnimatorStateReader
{
public:
    virtual ~IAnimatorStateReader() = default;
    virtual void EnterState(int stateHash) = 0;
    virtual void ExitState(int stateHash) = 0;
};

/// Drives the rifle's animator graph from the shot, reload, zoom and kill-camera messages, reports every state it
/// enters to the mission, and shows or hides the phone the rifle carries in target-elimination waves.
class CGunAnimator final : public Platform::CComponent, public IAnimatorStateReader
{
public:
    CGunAnimator();

    void Setup(OrvaneEngine::IEventBus& eventBus, const CWeaponGameplayData& gameplayData, CCameraAnimator& cameraAnimator);
    /// The same with the weapon's reload time alone, which is all the animator reads of the weapon.
    void Setup(OrvaneEngine::IEventBus& eventBus, float reloadTime, CCameraAnimator& cameraAnimator);
    void ShowPhone();
    void HidePhone();
    bool IsIdleAnimationHeld() const;

    void EnterState(int stateHash) override;
    void ExitState(int stateHash) override;

    EGunAnimatorState ActiveState() const { return _activeState; }
    bool IsReloading() const { return _isReloading; }
    Platform::CAnimator& Animator() const { return *_animator; }

    /// The animator graph's state name of a state; empty for None.
    static const char* StateName(EGunAnimatorState state);
    static EGunAnimatorState StateOfHash(int stateHash);

    OrvaneEngine::CEvent<EGunAnimatorState> OnStateEnter{"gun_state_enter"};
    OrvaneEngine::CEvent<EGunAnimatorState> OnStateExit{"gun_state_exit"};

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// Puts a state reporter on every state of the map once the animator has its graph, and reads the state it
    /// already stands in.
    void AttachStateReporters();
    void OnEnteredState(EGunAnimatorState state);
    void OnExitedState(EGunAnimatorState state);
    void OnShoot(const CShootSignal& signal);
    void OnShootAudio(const CShootAudioSignal& signal);
    void OnReload(const CReloadSignal& signal);
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void OnBulletTime(const CBulletTimeSignal& signal);
    void OnBulletTimeScaleChange(const CBulletTimeScaleChangeSignal& signal);
    void OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal);
    void OnTouchInputStart(const CTouchInputStartSignal& signal);
    void RefreshAnimationSpeed();

    int _reloadActionId;
    int _zoomActionId;
    int _reloadSpeedId;
    int _animationSpeedId;
    int _shootSpeedId;
    int _bulletTimeId;
    int _isShowPhoneId;

    EGunAnimatorState _activeState = EGunAnimatorState::None;
    bool _isReloading = false;
    float _animationTimeScale = 1.0f;
    float _reloadTime = 1.0f;
    bool _reloadSpeedInitialised = false;
    bool _stopIdleAnimation = false;
    bool _reportersAttached = false;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<CCameraAnimator> _cameraAnimator;

    Platform::CRef<Platform::CAnimator> _animator;
    Platform::COptionalRef<CGunAudio> _gunAudio;
    std::string _cameraOverrideController;

    AUTHORED_FIELDS(CGunAnimator, _animator, _gunAudio, _cameraOverrideController)
};

} // namespace Morvik
