/*
 * Runs the kill camera from the decision on a shot to the return of normal play. Inject must come
 * before Initialize, which builds the helper objects from what was injected. TryShowAnimation
 * stores the kind, the target and the body to frame; ShowBulletTimeAnimation then sets up the rig
 * and starts RunSequence, a coroutine that plays the approach, switches to the hit camera and
 * waits for time to recover. A skip, a newer shot and the end of the game mode stop it by
 * cancelling _ctsAnimation, and CloseSequence puts the game's state back.
 */
#include "game/bullettime/BulletTimeController.h"

#include "platform/audio/AudioListener.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/RenderTarget.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullettime/BulletTimeAnimation.h"
#include "game/bullettime/BulletTimeCamera.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeObject.h"
#include "game/bullettime/BulletTimeScaleHandler.h"
#include "game/bullettime/BulletTimeShadowHandler.h"
#include "game/bullettime/BulletTimeTransform.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/IGameClock.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/camera/VirtualCamera.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/ICharacterBodyPart.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"

#include <stdexcept>

namespace Morvik
{

namespace
{
constexpr int PrewarmRenders = 3;
constexpr int PrewarmTextureSize = 64;
constexpr int KillCameraChannel = 1;
} // namespace

CBulletTimeController::CBulletTimeController() = default;
CBulletTimeController::~CBulletTimeController() = default;

// Only stores what it is given. The renderer and the pop-up collection may be null and are tested
// before use; what comes in by reference is used without a test.
void CBulletTimeController::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                   IBulletTimeServices& services, IBulletTimeMissionState& missionState, IGameClock& gameTime,
                                   CExplosionHandler& explosionHandler, CGameCameraController& gameCameraController,
                                   CPostProcessingHandler& postProcessingHandler, CHostageRescueBulletModifier& hostageRescueBulletModifier,
                                   Platform::CRenderer* renderer, Platform::CGraphicsQuality* quality, CPopUpDamageCollection* popUps)
{
    _eventBus = &eventBus;
    _ctsProvider = &ctsProvider;
    _services = &services;
    _missionState = &missionState;
    _gameTime = &gameTime;
    _explosionHandler = &explosionHandler;
    _gameCameraController = &gameCameraController;
    _postProcessingHandler = &postProcessingHandler;
    _hostageRescueBulletModifier = &hostageRescueBulletModifier;
    _renderer = renderer;
    _quality = quality;
    _popUps = popUps;
}

void CBulletTimeController::Initialize()
{
    // The rig's cameras are shown by its own brain only, never by the gameplay view's.
    _brain->SetChannel(KillCameraChannel);
    _bulletCamera->SetChannel(KillCameraChannel);
    _hitCamera->SetChannel(KillCameraChannel);
    _chanceGenerator = std::make_unique<CBulletTimeChanceGenerator>(*_missionState, *_explosionHandler);
    _chanceGenerator->SetAlwaysBulletTime([this] { return _services->AlwaysBulletTime(); });
    _chanceGenerator->SetSceneObjectLookup([this](const Platform::CObject& object) { return _services->SceneObjectOf(object); });
    // Built before the camera, transform and animation helpers, because the transform takes a
    // reference to it and the animation subscribes to its scale changes.
    _scaleHandler = std::make_unique<CBulletTimeScaleHandler>(*_eventBus, *_gameTime, _physicalTimeScale, _offsetTimeEndAnimation);
    _bulletTimeCamera =
        std::make_unique<CBulletTimeCamera>(*_brain, *_bulletCamera, *_hitCamera, *_bulletTimeRenderCamera, _moveTransform->Transform());
    _bulletTimeTransform =
        std::make_unique<CBulletTimeTransform>(*_scaleHandler, *_postProcessingHandler, *_bulletTimeObject, *_moveTransform,
                                               *_bulletTransform, *_pointTransform, _bulletSpeed, _countRaycast);
    _shadowHandler = std::make_unique<CBulletTimeShadowHandler>(_quality.Get(), _endShadowDistance);
    _bulletTimeAnimation->Setup(*_scaleHandler);
    for (const auto& record : _bulletTimeOffsetCameraData)
    {
        // When two records name the same kind, the first one is kept.
        if (!_offsetMap.Find(record.BulletTimeType))
        {
            _offsetMap.Insert(record.BulletTimeType, record);
        }
    }
    // Checked before the event bus subscriptions, so bad authored data throws while no handler is
    // registered yet.
    ValidateSetup();
    // Reset calls into the helpers, so it has to follow their construction.
    Reset();
    _eventBus->Subscribe(this, &CBulletTimeController::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CBulletTimeController::OnGameModeActivated);
    _eventBus->Subscribe(this, &CBulletTimeController::OnChangeCameraFarClip);
    _eventBus->AddTaskHandler(this, &CBulletTimeController::OnSkipBulletTime);
}

void CBulletTimeController::ValidateSetup() const
{
    for (const auto& animation : _bulletTimeAnimation->Animations())
    {
        // The curve's value also drives its own progress: at 0 the kill camera would never end.
        if (!(animation.MinimumScale() > 0))
        {
            throw std::invalid_argument(Platform::Format("the kill camera's time curve of \"{0}\" reaches {1}; it must stay above 0",
                                                         animation.Clip, animation.MinimumScale()));
        }
    }
    for (const auto& record : _bulletTimeOffsetCameraData)
    {
        // The bullet flies from the rig's stop point to the target while the engine's time returns to normal, and lands
        // a beat before that ends. A flight the authored speed cannot fit in is hurried, so a rig this slow would never
        // show its own speed.
        const float flight = _bulletSpeed > 0 ? record.CameraStopDistance / _bulletSpeed : std::numeric_limits<float>::infinity();
        // A 6-unit stop distance at 4 units/s takes 1.5 s, so the end offset less LandingSeconds
        // must be at least 1.5. A speed of 0 or less counts as an infinite flight and is rejected
        // for any finite room.
        const float room = _offsetTimeEndAnimation - CBulletTimeTransform::LandingSeconds;
        if (flight > room)
        {
            throw std::invalid_argument(Platform::Format("the kill camera's {0} flight takes {1} s ({2} units at {3} units/s) but "
                                                         "must land within _offsetTimeEndAnimation {4} s less {5} s",
                                                         Platform::EnumName(record.BulletTimeType), flight, record.CameraStopDistance,
                                                         _bulletSpeed, _offsetTimeEndAnimation, CBulletTimeTransform::LandingSeconds));
        }
    }
}

void CBulletTimeController::SetCameraActive(bool active)
{
    // Repeated calls with the same value do nothing, so the camera object and the audio listener
    // are switched only on a real change.
    if (_isCameraActive == active)
    {
        return;
    }
    _isCameraActive = active;
    _bulletTimeCamera->SetActiveBulletCamera(active);
    if (_audioListener)
    {
        _audioListener->SetEnabled(active);
    }
}

void CBulletTimeController::RenderImage(Platform::CRenderTarget& renderTexture)
{
    if (_renderer)
    {
        _renderer->RenderCamera(*_bulletTimeRenderCamera, renderTexture);
    }
}

bool CBulletTimeController::TryShowAnimation(CBaseBullet& bullet, const std::vector<SShootImpactInfo>& impacts)
{
    // Tested before the generator is asked, so a shot in a duel uses up no enemy's roll and no
    // scripted trigger.
    if (_services->IsDuelActive())
    {
        return false;
    }
    SShootImpactInfo target;
    const EBulletTimeType type = _chanceGenerator->GetBulletTimeType(impacts, bullet, target);
    if (type == EBulletTimeType::None)
    {
        return false;
    }
    _bulletTimeType = type;
    _targetImpact = target;
    _targetBody.clear();
    // A blast from explosive ammo is watched at the point hit, so the camera gets the rig's point
    // object and not whatever the bullet struck.
    if (type == EBulletTimeType::ExplosiveBullet || !target.IsValid())
    {
        _modelTransform = _pointTransform;
    }
    else if (auto* bodyPart = dynamic_cast<ICharacterBodyPart*>(target.Impactable.Get()))
    {
        _modelTransform = bodyPart->CameraFocusTransform().Object();
        bodyPart->ForceModelLOD();
        _targetBody.clear();
        // The hit zones only: a helmet knocked off or the rifle let go of is no part of the body to frame.
        for (Platform::CCollider* collider : bodyPart->ModelTransform().Object().GetComponentsInChildren<Platform::CCollider>())
        {
            if (collider->Object().GetComponent<ICharacterBodyPart>())
            {
                _targetBody.emplace_back(*collider);
            }
        }
    }
    else
    {
        _modelTransform = target.Impactable->Transform().Object();
    }
    // A true result has side effects: by the time the caller sees it, the target is stored and the
    // game's time scale has changed. ShowBulletTimeAnimation carries on from that state, and Reset
    // later resets the scale handler.
    _gameTime->SetTimeScale(_timeScale);
    return true;
}

IBulletModifier& CBulletTimeController::GetShotModifier(CBaseBullet& bullet)
{
    // Relies on the kind stored by TryShowAnimation, so it gives the right answer only after that
    // call. A rescue shot swaps the bullet's own modifier for the rescue one.
    if (_bulletTimeType == EBulletTimeType::HostageRescue)
    {
        return *_hostageRescueBulletModifier;
    }
    return bullet.BulletModifier();
}

void CBulletTimeController::ShowBulletTimeAnimation(Platform::CTransform& spawnPoint, CBaseBullet& bullet)
{
    // A sequence still running closes first, so its reset cannot undo the set-up of this one.
    if (_ctsAnimation)
    {
        // TryShowAnimation has already stored the new shot here, while cancelling the old sequence
        // can run CloseSequence and its Reset, which empty the target and body. The copies carry
        // the new shot across that; without them the new flight would start with no target.
        const EBulletTimeType type = _bulletTimeType;
        const SShootImpactInfo target = _targetImpact;
        const Platform::CRef<Platform::CObject> model = _modelTransform;
        auto body = _targetBody;
        _ctsAnimation->Cancel();
        _bulletTimeType = type;
        _targetImpact = target;
        _modelTransform = model;
        _targetBody = std::move(body);
    }
    // Freed only now, when Cancel has returned, because the old source may have been the one
    // running the cancellation.
    _retiredCts.reset();

    // Looked up before the rig is switched on, so a missing record throws without leaving a
    // half-started kill camera.
    const SBulletTimeOffsetCameraData* offset = _offsetMap.Find(_bulletTimeType);
    if (!offset)
    {
        throw std::out_of_range(
            Platform::Format("the kill camera has no offset record for {0} shots", Platform::EnumName(_bulletTimeType)));
    }
    _bulletTimeObject->Object().SetActive(true);
    _bulletTimeObject->SetImpactResults(_targetImpact, spawnPoint, bullet, GetShotModifier(bullet));
    _bulletTimeTransform->SetupBulletTimeTransform(spawnPoint, *offset, _targetImpact, bullet);
    _bulletTimeCamera->Setup(*offset);
    _gameCameraController->SetCameraActive(false);
    // Called before the sequence starts changing the shadow distance; CloseSequence makes the
    // matching SetInitialShadowDistance call at the end.
    _shadowHandler->UpdateInitialShadowDistance();
    SetActive(true);
    // Numbers rising over the target would stand in front of the close-up.
    SetPopUpsVisible(false);
    // Reset lifts this block, but only while _isBulletTimeActive is true, which SetActive(true)
    // above has ensured.
    _eventBus->ProcessTask(CBlockDragInputRequest(true));

    _ctsAnimation = _ctsProvider->GetNewLinkedCts();
    // The sequence may close before its first wait (and retire its source), so the token is taken first.
    const Platform::CCancellationToken token = _ctsAnimation->Token();
    // The coroutine keeps the pointer and reads the spawn point's position again after the
    // approach, so the transform must live at least that long.
    _sequence = RunSequence(&spawnPoint);
    _sequence.CancelledBy(token);
    _sequence.Forget();
}

Platform::CTask<> CBulletTimeController::RunSequence(Platform::CTransform* spawnPoint)
{
    // Serves as this sequence's identity. Comparing it with _ctsAnimation later tells whether the
    // sequence is still the current one, so an old coroutine that resumes late does not close a
    // newer one.
    Platform::CCancellationSource* source = _ctsAnimation.get();
    const Platform::CCancellationToken token = source->Token();
    bool closed = false;
    try
    {
        _bulletTimeAnimation->PlayRandomAnimation();
        const CSlowmoAnimation& slowmo = _bulletTimeAnimation->GetCurrentAnimationSlowmo();
        const float approachTime = slowmo.BaseTimeCameraAnimation;

        // Started but not awaited: the time curve plays alongside the approach, and both are given
        // the same approach time and token. The task is kept so that CloseSequence can cancel it.
        _curveTask = _scaleHandler->ChangeTimeScaleByAnimationCurve(slowmo.BuildCurve(), approachTime, token);
        _postProcessingHandler->OnBulletTimeStarted();
        // Holds the sequence until the approach is over, while the callback adjusts the shadow
        // distance as the move progresses.
        co_await _bulletTimeTransform->MoveTransform(approachTime, token, [this](float t) { _shadowHandler->SetShadowDistance(t); });

        // The second phase starts here: physical time is slowed, the hit camera takes over and the
        // bullet is let go toward the target.
        _scaleHandler->SlowPhysicalTime();
        // A target gone while the bullet flew leaves the camera on the point the bullet flies to.
        const Platform::CRef<Platform::CObject> watched = _modelTransform ? _modelTransform : _pointTransform;
        _bulletTimeCamera->ChangeTrackingTarget(watched->Transform(), spawnPoint->Position(), _targetBody);
        // Not awaited, so the bullet flies while the wait below brings physical time back. That
        // wait sets the length of this phase, and CheckFlightEnded deals with hits the bullet has
        // not reached by its end.
        _bulletTimeTransform->MoveBulletTransform(token).Forget();
        _services->AlertShotTargets();

        co_await _scaleHandler->SmoothResetPhysicalTime(token);
        CheckFlightEnded();
    }
    catch (const Platform::CTaskCancelled&)
    {
        // A skip, a newer sequence or the game's end: the closing steps below run at once.
    }
    catch (...)
    {
        // An unexpected error still gives back the camera, input and time scale before it is
        // passed on.
        if (_ctsAnimation.get() == source)
        {
            CloseSequence();
        }
        closed = true;
        throw;
    }
    // A finished sequence and a cancelled one both close here. CloseSequence empties
    // _ctsAnimation, so the comparison also prevents a second closing.
    if (!closed && _ctsAnimation.get() == source)
    {
        CloseSequence();
    }
}

void CBulletTimeController::CheckFlightEnded()
{
    // A skip is left out because OnSkipBulletTime has already forced the bullet to its end
    // position.
    if (!_bulletTimeObject->ShootImpactResults().empty() && !_isSkipRequested)
    {
        // The flight lands a beat before the engine's time is back; should a hit still be ahead of the bullet all the
        // same, it is applied now, as a skip does, so that no shot loses what it struck.
        Platform::LogWarning("the kill camera's bullet had not reached its target when the engine's time was back ({0} of {1} hits "
                             "applied); the others are applied at once",
                             _bulletTimeObject->CurrentIndex(), _bulletTimeObject->ShootImpactResults().size());
        _bulletTimeObject->ForceBulletToEnd();
    }
}

void CBulletTimeController::CloseSequence()
{
    // Stopped before Reset, so the curve cannot write another scale after the scale handler has
    // been reset.
    _curveTask.Cancel();
    _postProcessingHandler->OnBulletTimeCompleted();
    _shadowHandler->SetInitialShadowDistance();
    Reset();
    // The source may be the one whose cancellation is running us: keep it alive until the next sequence.
    _retiredCts = std::move(_ctsAnimation);
}

void CBulletTimeController::SetActive(bool active)
{
    _isBulletTimeActive = active;
    SetCameraActive(active);
    // A null camera removes the override, which gives projection back to the gameplay view.
    _gameCameraController->SetProjectionOverrideCamera(active ? _bulletTimeRenderCamera.Get() : nullptr);
    _eventBus->Send(CBulletTimeSignal(active));
}

void CBulletTimeController::Reset()
{
    _gameCameraController->SetCameraActive(true);
    // Drops the stored impact results, so hits still pending have to be applied before Reset;
    // CheckFlightEnded does this for a sequence that runs to its end.
    _bulletTimeObject->Clear();
    _bulletTimeTransform->Reset();
    _targetImpact = SShootImpactInfo();
    _targetBody.clear();
    _bulletTimeCamera->Reset();
    SetPopUpsVisible(true);
    // Must come before SetActive(false), which clears the flag. The test keeps a Reset with no
    // kill camera running, such as the one at the end of a game mode, from releasing a block it
    // did not set.
    if (_isBulletTimeActive)
    {
        _eventBus->ProcessTask(CBlockDragInputRequest(false));
    }
    _scaleHandler->Reset();
    // Every closed kill camera therefore lets surviving enemies roll again and restarts the
    // headshot count.
    _chanceGenerator->Reset();
    _isSkipRequested = false;
    SetActive(false);
}

void CBulletTimeController::SetPopUpsVisible(bool visible)
{
    if (_popUps)
    {
        _popUps->SetVisible(visible);
    }
}

void CBulletTimeController::OnSkipBulletTime(const CSkipBulletTimeRequest& /*request*/)
{
    // A request is ignored when no kill camera runs or one skip is already pending, so the bullet
    // is not forced to its end twice.
    if (!_isBulletTimeActive || _isSkipRequested || !_ctsAnimation)
    {
        return;
    }
    _isSkipRequested = true;
    _bulletTimeTransform->ForceBulletToEndPosition();
    // With no delay the sequence is cancelled within this call. With a delay of 2, the bullet is
    // at its end position for two frames before the view closes.
    if (_delayFrameSkipBulletTime <= 0)
    {
        _ctsAnimation->Cancel();
        return;
    }
    SkipAfterFrames(_ctsAnimation.get()).Forget();
}

Platform::CTask<> CBulletTimeController::SkipAfterFrames(Platform::CCancellationSource* source)
{
    // Taken before the wait, because the sequence may end by itself meanwhile and retire the
    // source.
    const Platform::CCancellationToken token = source->Token();
    try
    {
        // Wraps the frame wait in a task of its own, which gives CancelledBy something to attach
        // the token to.
        auto wait = [](int frames) -> Platform::CTask<> { co_await Platform::Frames(frames); };
        auto frames = wait(_delayFrameSkipBulletTime);
        frames.CancelledBy(token);
        co_await frames;
    }
    catch (const Platform::CTaskCancelled&)
    {
    }
    // Whatever happened in the wait, the sequence ends now (unless a newer one took its place).
    if (_ctsAnimation.get() == source)
    {
        // The pointer is used only after it has matched the current source, so a sequence that
        // closed during the wait is not touched.
        source->Cancel();
    }
}

// Renders the kill camera's view into a small offscreen target on three successive frames with its
// effects on, so work done on first use falls here and not in a player's first kill camera. With
// no renderer it still waits the three frames but draws nothing.
Platform::CTask<> CBulletTimeController::PrewarmAsync(Platform::CCancellationToken token)
{
    // Remembers whether this call switched the effects on. Only then are they switched off again,
    // both on the normal way out and when an exception or cancellation passes through.
    const bool enabled = _postProcessingHandler->TryEnableForPrewarm();
    std::shared_ptr<Platform::CRenderTarget> target;
    if (_renderer)
    {
        target = std::make_shared<Platform::CRenderTarget>(PrewarmTextureSize, PrewarmTextureSize);
    }
    try
    {
        for (int i = 0; i < PrewarmRenders; ++i)
        {
            if (target)
            {
                _renderer->RenderCamera(*_bulletTimeRenderCamera, *target);
            }
            // Checked on both sides of the frame wait, so a cancellation raised while waiting
            // stops the loop before another render.
            token.ThrowIfCancellationRequested();
            co_await Platform::NextFrame();
            token.ThrowIfCancellationRequested();
        }
    }
    catch (...)
    {
        if (enabled)
        {
            _postProcessingHandler->DisableEffects();
        }
        throw;
    }
    if (enabled)
    {
        _postProcessingHandler->DisableEffects();
    }
}

void CBulletTimeController::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // Modes that are not gameplay leave the chances and the shadow distance as they were.
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    ConfigureChances();
    _shadowHandler->UpdateInitialShadowDistance();
}

void CBulletTimeController::ConfigureChances()
{
    const SBulletTimeChanceSetup setup = _services->GetChanceSetup();
    _chanceGenerator->SetChances(setup.FirstHeadshot, setup.LastKill, setup.Headshot, setup.Kill);
    // An unscripted mission leaves the trigger alone; OnGameModeDeactivated has already disarmed
    // the one from the previous gameplay mode through Dispose.
    if (setup.Scripted)
    {
        _chanceGenerator->SetupForcedTriggers(setup.WaypointPositions, setup.Explosives);
    }
}

void CBulletTimeController::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    if (_ctsAnimation)
    {
        _ctsAnimation->Cancel();
    }
    // Also runs when no sequence was open, so the enemy ids and headshot count of this mission do
    // not reach the next. After a cancel that has already closed the sequence, it repeats the
    // reset on idle state.
    Reset();
    _chanceGenerator->Dispose();
}

void CBulletTimeController::OnChangeCameraFarClip(const CChangeCameraFarClipSignal& signal)
{
    _bulletTimeCamera->SetFarClipPlane(signal.NewFarClipPlane);
}

REGISTER_COMPONENT(CBulletTimeController);

} // namespace Morvik
