/*
 * Declares the controller that plays the slow-motion kill camera as a coroutine sequence and ties
 * together its helpers for chances, clocks, cameras and shadows. Shots come in through the public
 * methods, while mode changes, far-clip changes and skip requests come in as signals to the
 * private handlers. The bullet model's CBulletTimeObject applies the hits from its own per-frame
 * Update, so the flight advances beside the sequence rather than inside it. The cancellation
 * source in _ctsAnimation is the state they share: while it exists, a sequence counts as running.
 */
#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/bullettime/BulletTimeAnimation.h"
#include "game/bullettime/BulletTimeObject.h"
#include "game/bullettime/EBulletTimeType.h"
#include "game/camera/ICameraHandler.h"
#include "game/camera/VirtualCamera.h"
#include "game/vfx/PopUpDamageCollection.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Platform
{
class CAudioListener;
class CCamera;
class CGraphicsQuality;
class CRenderer;
class CRenderTarget;
} // namespace Platform

namespace Morvik
{

class CBaseBullet;
class CBulletTimeAnimation;
class CBulletTimeCamera;
class CBulletTimeChanceGenerator;
class CBulletTimeObject;
class CBulletTimeScaleHandler;
class CBulletTimeShadowHandler;
class CBulletTimeTransform;
class CCameraBrain;
class CExplosionHandler;
class CGameCameraController;
class CHostageRescueBulletModifier;
class CPostProcessingHandler;
class CVirtualCamera;
class IBulletModifier;
class IBulletTimeMissionState;
class IBulletTimeServices;
class IGameClock;
struct CChangeCameraFarClipSignal;
struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;
struct CSkipBulletTimeRequest;

/// How the kill camera frames one kind of shot.
struct SBulletTimeOffsetCameraData
{
    EBulletTimeType BulletTimeType = EBulletTimeType::None;
    /// Distance of the hit camera from the target.
    float RadiusCameraFollowOffset = 3.0f;
    /// How far before the target the rig stops.
    float CameraStopDistance = 1.0f;

    AUTHORED_FIELDS(SBulletTimeOffsetCameraData, BulletTimeType, RadiusCameraFollowOffset, CameraStopDistance)
};

/// The slow-motion kill camera. On a telling shot it slows the mission almost to a standstill, hides the scope, flies a
/// camera rig from the muzzle toward the target, lets the bullet fly the last stretch applying the shot's hits as it
/// passes them, and then hands everything back.
class CBulletTimeController final : public Platform::CComponent, public ICameraHandler, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Both are defined out of line because the unique_ptr members below point to types that are
    // only forward-declared here. Defaulting them in this header would need the complete types and
    // fail to compile.
    CBulletTimeController();
    ~CBulletTimeController() override;

    // The services taken by reference must exist. The renderer, quality and pop-up collection come
    // as pointers, so the signature lets a caller pass null for them.
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, IBulletTimeServices& services,
                IBulletTimeMissionState& missionState, IGameClock& gameTime, CExplosionHandler& explosionHandler,
                CGameCameraController& gameCameraController, CPostProcessingHandler& postProcessingHandler,
                CHostageRescueBulletModifier& hostageRescueBulletModifier, Platform::CRenderer* renderer,
                Platform::CGraphicsQuality* quality, CPopUpDamageCollection* popUps);
    void Initialize() override;

    // This flag and IsSequenceRunning are separate facts, one a stored bool and the other the
    // presence of a cancellation source, so neither can stand in for the other.
    bool IsBulletTimeActive() const { return _isBulletTimeActive; }
    // Starts out true, before any shot has been shown, so a true result does not mean that a kill
    // camera is playing.
    bool IsCameraActive() const override { return _isCameraActive; }
    void SetCameraActive(bool active) override;
    void RenderImage(Platform::CRenderTarget& renderTexture) override;

    bool TryShowAnimation(CBaseBullet& bullet, const std::vector<SShootImpactInfo>& impacts);
    void ShowBulletTimeAnimation(Platform::CTransform& spawnPoint, CBaseBullet& bullet);
    // Returns a reference, so the caller gets no ownership. CBulletTimeObject keeps the modifier
    // it is given as a raw pointer until Clear, so a modifier used for a flight has to outlive
    // that flight.
    IBulletModifier& GetShotModifier(CBaseBullet& bullet);
    Platform::CTask<> PrewarmAsync(Platform::CCancellationToken token);

    EBulletTimeType CurrentType() const { return _bulletTimeType; }
    // This accessor and the two below dereference their unique_ptr unchecked, so they may be
    // called only once the helper has been created.
    CBulletTimeChanceGenerator& ChanceGenerator() const { return *_chanceGenerator; }
    CBulletTimeScaleHandler& ScaleHandler() const { return *_scaleHandler; }
    const CBulletTimeCamera& Cameras() const { return *_bulletTimeCamera; }
    bool IsSequenceRunning() const { return _ctsAnimation != nullptr; }

    /// Fails with a message naming what is wrong when the authored rig cannot work: a missing offset record, a time
    /// curve that reaches 0, or a flight that cannot end within the engine-time reset.
    void ValidateSetup() const;

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnChangeCameraFarClip(const CChangeCameraFarClipSignal& signal);
    void OnSkipBulletTime(const CSkipBulletTimeRequest& request);
    // The raw pointer does not keep the source alive while the coroutine waits, so the source has
    // to still exist whenever it is used after a suspension.
    Platform::CTask<> SkipAfterFrames(Platform::CCancellationSource* source);
    void ConfigureChances();
    void SetActive(bool active);
    void SetPopUpsVisible(bool visible);
    void Reset();
    Platform::CTask<> RunSequence(Platform::CTransform* spawnPoint);
    void CloseSequence();
    // CBulletTimeObject::Finish only deactivates the model and clears its own state; it does not
    // call the controller. The end of a flight therefore has to be read from the model's state.
    void CheckFlightEnded();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<IBulletTimeServices> _services;
    Platform::CServiceRef<IBulletTimeMissionState> _missionState;
    Platform::CServiceRef<IGameClock> _gameTime;
    Platform::CServiceRef<CExplosionHandler> _explosionHandler;
    Platform::CServiceRef<CGameCameraController> _gameCameraController;
    Platform::CServiceRef<CPostProcessingHandler> _postProcessingHandler;
    Platform::CServiceRef<CHostageRescueBulletModifier> _hostageRescueBulletModifier;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    Platform::CServiceRef<Platform::CGraphicsQuality> _quality;
    Platform::CServiceRef<CPopUpDamageCollection> _popUps;

    // Members are destroyed in reverse order of declaration, so the tasks and cancellation sources
    // further down go before these helpers. Keep that order, because the scale handler's
    // coroutines use the handler itself.
    std::unique_ptr<CBulletTimeChanceGenerator> _chanceGenerator;
    // Its curve advances by its own last value: at a steady 0.5, a duration of 2 takes about 4
    // real seconds, and at 0 it would never finish. SlowPhysicalTime remembers the engine scale it
    // finds as the one to return to, so a second call before the reset would remember the slowed
    // scale.
    std::unique_ptr<CBulletTimeScaleHandler> _scaleHandler;
    std::unique_ptr<CBulletTimeCamera> _bulletTimeCamera;
    std::unique_ptr<CBulletTimeTransform> _bulletTimeTransform;
    std::unique_ptr<CBulletTimeShadowHandler> _shadowHandler;
    // Holds one record per kind of shot, unlike the authored vector below, which can list the same
    // kind twice.
    Platform::COrderedMap<EBulletTimeType, SBulletTimeOffsetCameraData> _offsetMap;

    EBulletTimeType _bulletTimeType = EBulletTimeType::None;
    // CBulletTimeObject takes its own copy in SetImpactResults, so clearing the flight leaves this
    // one unchanged.
    SShootImpactInfo _targetImpact;
    Platform::CRef<Platform::CObject> _modelTransform;
    // The colliders of the character the hit camera watches, which it must not end up inside as the body falls.
    std::vector<Platform::CRef<Platform::CCollider>> _targetBody;
    bool _isBulletTimeActive = false;
    bool _isSkipRequested = false;
    bool _isCameraActive = true;
    // Its presence is what IsSequenceRunning reports, so it must be emptied before the sequence
    // can count as over.
    std::unique_ptr<Platform::CCancellationSource> _ctsAnimation;
    // IsSequenceRunning does not look here, so a source moved into this slot no longer counts as a
    // running sequence yet stays alive.
    std::unique_ptr<Platform::CCancellationSource> _retiredCts;
    Platform::CTask<> _curveTask;
    Platform::CTask<> _sequence;

    Platform::CRef<CBulletTimeAnimation> _bulletTimeAnimation;
    // Needs SetImpactResults before RefreshShootImpact, which returns early without a bullet and
    // modifier. With hits at 10, 12 and 15 along the path, a frame that moves the model from 9 to
    // 13 applies the first two, provided the bullet can pass them, and leaves the third for a
    // later step.
    Platform::CRef<CBulletTimeObject> _bulletTimeObject;
    Platform::COptionalRef<Platform::CAudioListener> _audioListener;
    std::vector<SBulletTimeOffsetCameraData> _bulletTimeOffsetCameraData;
    Platform::CRef<Platform::CObject> _moveTransform;
    Platform::CRef<Platform::CObject> _bulletTransform;
    Platform::CRef<Platform::CObject> _pointTransform;
    Platform::CRef<CCameraBrain> _brain;
    Platform::CRef<CVirtualCamera> _bulletCamera;
    Platform::CRef<CVirtualCamera> _hitCamera;
    Platform::CRef<Platform::CCamera> _bulletTimeRenderCamera;
    int _countRaycast = 1;
    float _physicalTimeScale = 1;
    // At 0.01, a clock running on this scale advances 10 milliseconds for each real second.
    float _timeScale = 0.01f;
    float _bulletSpeed = 1;
    float _offsetTimeEndAnimation = 1;
    float _endShadowDistance = 4;
    int _delayFrameSkipBulletTime = 0;

    AUTHORED_FIELDS(CBulletTimeController, _bulletTimeAnimation, _bulletTimeObject, _audioListener, _bulletTimeOffsetCameraData,
                    _moveTransform, _bulletTransform, _pointTransform, _brain, _bulletCamera, _hitCamera, _bulletTimeRenderCamera,
                    _countRaycast, _physicalTimeScale, _timeScale, _bulletSpeed, _offsetTimeEndAnimation, _endShadowDistance,
                    _delayFrameSkipBulletTime)
};

} // namespace Morvik
