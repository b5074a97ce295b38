/*
 * Makes the aim drift once the player has held the zoom still for a while. Update counts down
 * while zoomed and then starts an endless task, which pushes a small angular offset outwards in a
 * random direction, pulls it back from the edge and begins again. The offset is added to the
 * rotation the holder had when the shake began. Zooming out, a large enough drag or the
 * component's destruction ends the shake through ResetSway.
 */
#include "game/gun/GunSway.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Transform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/gun/WeaponGameplayData.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/mission/GameplayConfig.h"

#include <algorithm>

namespace Morvik
{

namespace
{
// Must stay below 1: the offset is clamped to the shake range, so a push towards the full range
// would never see it exceeded. With a range of 2 the push ends past 1.9.
constexpr float TurnShare = 0.95f;
constexpr float DragThreshold = 0.15f;

Platform::vec3 ClampLength(Platform::vec3 value, float maxLength)
{
    const float length = glm::length(value);
    // Keeps the direction and cuts the length: (3, 4, 0) with a limit of 1 becomes (0.6, 0.8, 0).
    return length > maxLength && length > 0 ? value / length * maxLength : value;
}
} // namespace

void CGunSway::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider)
{
    _eventBus = &eventBus;
    _ctsProvider = &ctsProvider;
}

void CGunSway::Setup(Platform::CTransform& playerPov, const CGameplayConfig& missionCoreConfig,
                     const CWeaponGameplayData& weaponGameplayData)
{
    Setup(playerPov, missionCoreConfig, weaponGameplayData.Stability);
}

void CGunSway::Setup(Platform::CTransform& playerPov, const CGameplayConfig& missionCoreConfig, float stability)
{
    _origin = playerPov.Object();
    _shakeRange = missionCoreConfig.ShakeRadius();
    _timeToStartShake = missionCoreConfig.TimeToStartShake();
    _rotationSpeed = CalculateSpeedRotation(missionCoreConfig.SpeedRotation(), stability);
    ResetSway();
    _eventBus->Subscribe(this, &CGunSway::OnZoomSwitch);
    _eventBus->Subscribe(this, &CGunSway::OnDragUpdate);
}

void CGunSway::Update()
{
    // Until Setup has given the holder to turn there is nothing to sway.
    if (!_origin)
    {
        return;
    }
    if (_zoomed)
    {
        _countdown -= Platform::CScheduler::Current().DeltaTime();
    }
    // _shaking keeps the countdown, which stays at or below zero, from starting a second task on
    // the next frame.
    if (_countdown <= 0 && !_shaking)
    {
        // Taken once per shake; ApplyRotation adds the whole offset to it each frame, so the
        // offset does not pile up on itself.
        _initialRotation = _origin->Transform().LocalEulerAngles();
        _shaking = true;
        if (_shakeCts)
        {
            _shakeCts->Cancel();
        }
        _shakeCts = _ctsProvider->GetNewLinkedCts();
        // Not awaited: the task runs beside Update and ends through its token.
        ShakeEndless(_shakeCts->Token()).Forget();
    }
}

Platform::CTask<> CGunSway::ShakeEndless(Platform::CCancellationToken token)
{
    // The token is tested as well as the flag, because _shaking may already be true again for a
    // newer task.
    while (_shaking && !token.IsCancellationRequested())
    {
        try
        {
            auto move = MoveTowards(RandomDirection(), token);
            // The two movements ignore the token they are given, so this is what lets a reset
            // interrupt them halfway.
            move.CancelledBy(token);
            co_await move;
            auto pull = PullBack(token);
            pull.CancelledBy(token);
            co_await pull;
        }
        catch (const Platform::CTaskCancelled&)
        {
            // A cancelled source never recovers, and a cancelled wait of our own throws again at once: leave.
            co_return;
        }
    }
}

Platform::CTask<> CGunSway::MoveTowards(Platform::vec3 target, Platform::CCancellationToken /*token*/)
{
    while (glm::length(_offset) <= TurnShare * _shakeRange)
    {
        ApplyRotation(target);
        co_await Platform::NextFrame();
    }
}

Platform::CTask<> CGunSway::PullBack(Platform::CCancellationToken /*token*/)
{
    while (glm::length(_offset) > TurnShare * _shakeRange)
    {
        const float length = glm::length(_offset);
        // Aims opposite to the offset at full range, so the drift turns round through the velocity
        // instead of jumping.
        ApplyRotation(length > 0 ? -_offset / length * _shakeRange : Platform::vec3(0));
        co_await Platform::NextFrame();
    }
}

void CGunSway::ApplyRotation(Platform::vec3 target)
{
    const float dt = Platform::CScheduler::Current().DeltaTime();
    // Closes a share dt of the gap to the target, so at 0.02 s a frame the velocity gains 2% of
    // the difference. The clamp stops a long frame from overshooting.
    _offsetVelocity += (target - _offsetVelocity) * std::clamp(dt, 0.0f, 1.0f);
    _offsetVelocity = ClampLength(_offsetVelocity, _shakeRange);
    _offset += _offsetVelocity * dt * _rotationSpeed;
    _offset = ClampLength(_offset, _shakeRange);
    if (_origin)
    {
        _origin->Transform().SetLocalRotation(Platform::EulerToQuat(_initialRotation + _offset));
    }
}

Platform::vec3 CGunSway::RandomDirection() const
{
    auto& random = Platform::CRandomSource::Global();
    Platform::vec2 point(0);
    // Drawing again outside the unit circle makes all directions equally likely, where a square
    // would favour its corners. Points almost at zero are refused because they cannot be
    // normalised.
    do
    {
        point = Platform::vec2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    } while (glm::dot(point, point) > 1.0f || glm::dot(point, point) < 1e-8f);
    point = glm::normalize(point) * _shakeRange;
    return Platform::vec3(point.x, point.y, 0);
}

// Rearms the countdown and clears the motion, but leaves the holder's rotation as it is; the next
// shake takes its base from there.
void CGunSway::ResetSway()
{
    _shaking = false;
    _countdown = _timeToStartShake;
    if (_shakeCts)
    {
        _shakeCts->Cancel();
    }
    _offset = Platform::vec3(0);
    _offsetVelocity = Platform::vec3(0);
}

void CGunSway::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    _zoomed = signal.IsZoomIn;
    if (!signal.IsZoomIn)
    {
        ResetSway();
    }
}

void CGunSway::OnDragUpdate(const CDragUpdateSignal& signal)
{
    // Smaller movements do not disturb the countdown or a running shake.
    if (glm::length(signal.MovementDelta) >= DragThreshold)
    {
        ResetSway();
    }
}

void CGunSway::OnDestroy()
{
    // Cancels the task, which would otherwise go on using this component's fields.
    ResetSway();
}

REGISTER_COMPONENT(CGunSway);

} // namespace Morvik
