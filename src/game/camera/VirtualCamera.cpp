#include "game/camera/VirtualCamera.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace Morvik
{

namespace
{
std::vector<CVirtualCamera*>& EnabledList()
{
    static std::vector<CVirtualCamera*> cameras;
    return cameras;
}

std::uint64_t NextEnabledOrder()
{
    static std::uint64_t order = 0;
    return ++order;
}

float BlendWeight(ECameraBlendStyle style, float t)
{
    switch (style)
    {
    case ECameraBlendStyle::Cut:
        return 1;
    case ECameraBlendStyle::Linear:
        return t;
    case ECameraBlendStyle::HardOut:
        return t * t;
    case ECameraBlendStyle::EaseInOut:
        return t * t * (3 - 2 * t);
    }
    return t;
}
// The closest a camera kept out of solids comes to what it follows.
constexpr float MinimumFollowDistance = 0.5f;
// A framing camera looks down on the body by at least this much and at most this much, in degrees.
constexpr float FramingMinimumPitch = 22.0f;
constexpr float FramingMaximumPitch = 75.0f;
// How quickly a framing camera swings to a new way round the body.
constexpr float FramingTurnSeconds = 0.15f;

// Where a ray from `origin` along the unit `direction` is inside a box, as distances along it; empty when it misses.
std::optional<std::pair<float, float>> RayThroughBox(Platform::vec3 origin, Platform::vec3 direction, const Platform::SBounds& box)
{
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float low = box.Min()[axis] - origin[axis];
        const float high = box.Max()[axis] - origin[axis];
        if (std::abs(direction[axis]) < 1e-6f)
        {
            if (low > 0 || high < 0)
            {
                return std::nullopt;
            }
            continue;
        }
        float a = low / direction[axis];
        float b = high / direction[axis];
        if (a > b)
        {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    if (enter > leave)
    {
        return std::nullopt;
    }
    return std::pair{enter, leave};
}
} // namespace

const std::vector<CVirtualCamera*>& CVirtualCamera::EnabledCameras()
{
    return EnabledList();
}

void CVirtualCamera::OnEnable()
{
    _enabledOrder = NextEnabledOrder();
    EnabledList().push_back(this);
}

void CVirtualCamera::OnDisable()
{
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CVirtualCamera::SetFramedBody(std::vector<Platform::CRef<Platform::CCollider>> colliders, float clearance,
                                   Platform::LayerMask occluders)
{
    _body = std::move(colliders);
    _clearance = clearance;
    _occluders = occluders;
    _framingFresh = true;
}

Platform::vec3 CVirtualCamera::DesiredPosition() const
{
    if (IsFraming())
    {
        return _framedPosition;
    }
    if (_followTarget)
    {
        return _followTarget->Transform().Position() + _followOffset;
    }
    return Transform().Position();
}

bool CVirtualCamera::BodyShape(SBodyShape& shape) const
{
    thread_local std::vector<Platform::vec3> parts;
    parts.clear();
    Platform::SBounds bounds;
    for (const auto& collider : _body)
    {
        if (!collider || !collider->IsActiveAndEnabled())
        {
            continue;
        }
        const Platform::SBounds part = collider->WorldBounds();
        if (parts.empty())
        {
            bounds = part;
        }
        bounds.Encapsulate(part.Min());
        bounds.Encapsulate(part.Max());
        parts.push_back(part.Center);
    }
    if (parts.empty())
    {
        return false;
    }
    shape.Centre = bounds.Center;
    // The body's length runs between its two parts farthest apart, the head and a foot when it lies stretched out.
    shape.Ends = {parts.front(), parts.front()};
    float longest = -1;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        for (std::size_t j = i + 1; j < parts.size(); ++j)
        {
            if (const float length = glm::length(parts[i] - parts[j]); length > longest)
            {
                longest = length;
                shape.Ends = {parts[i], parts[j]};
            }
        }
    }
    return true;
}

bool CVirtualCamera::IsOwn(const Platform::CCollider* collider) const
{
    return std::ranges::any_of(_body, [&](const auto& own) { return own && &*own == collider; });
}

bool CVirtualCamera::Hides(const Platform::CRef<Platform::CCollider>& collider) const
{
    if (!collider || IsOwn(collider.Get()))
    {
        return false;
    }
    // Only what stays put hides the lens: a limb of a falling body or a flying piece of debris does not.
    const auto body = collider->AttachedBody();
    return !(body && !body->IsKinematic());
}

int CVirtualCamera::Visible(Platform::vec3 lens, const std::vector<Platform::vec3>& sightPoints) const
{
    auto& physics = Platform::CPhysicsWorld::Current();
    thread_local std::vector<Platform::CRef<Platform::CCollider>> inside;
    physics.OverlapSphere(lens, _clearance, inside, _occluders);
    if (std::ranges::any_of(inside, [&](const auto& collider) { return Hides(collider); }))
    {
        return -1;
    }
    thread_local std::vector<Platform::SRaycastHit> hits;
    int seen = 0;
    for (const Platform::vec3 point : sightPoints)
    {
        const Platform::vec3 line = point - lens;
        const float length = glm::length(line);
        if (length < 1e-4f)
        {
            ++seen;
            continue;
        }
        physics.RaycastAll(lens, line / length, length, hits, _occluders);
        if (std::ranges::none_of(hits, [&](const auto& hit) { return Hides(hit.Collider); }))
        {
            ++seen;
        }
    }
    return seen;
}

std::pair<CVirtualCamera::STurn, bool> CVirtualCamera::ChooseTurn(Platform::vec3 centre, STurn base, float distance,
                                                                  const std::vector<Platform::vec3>& sightPoints) const
{
    // The ways round the body, the least turned first: a swing to either side costs its angle, a rise a little more,
    // and coming nearer most; the first that sees the whole body wins, else the one that sees most of it.
    struct SWayRound
    {
        float Swing = 0;
        float Rise = 0;
        float Scale = 1;
        float Cost = 0;
    };
    static const std::vector<SWayRound> ways = []
    {
        std::vector<SWayRound> all;
        for (const float scale : {1.0f, 0.65f})
        {
            for (const float rise : {0.0f, 20.0f, 40.0f})
            {
                for (const float swing : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 120.0f, -120.0f, 150.0f, -150.0f, 180.0f})
                {
                    all.push_back({swing, rise, scale, std::abs(swing) + rise * 1.5f + (scale < 1 ? 90.0f : 0.0f)});
                }
            }
        }
        Platform::StableSort(all, [](const SWayRound& a, const SWayRound& b) { return a.Cost < b.Cost; });
        return all;
    }();
    STurn best = base;
    int bestSeen = 0;
    for (const SWayRound& way : ways)
    {
        const STurn turn{base.Yaw + way.Swing, std::min(base.Pitch + way.Rise, FramingMaximumPitch), way.Scale};
        if (way.Rise > 0 && turn.Pitch <= base.Pitch)
        {
            continue;
        }
        const int seen = Visible(LensAt(centre, turn, distance), sightPoints);
        if (seen == static_cast<int>(sightPoints.size()))
        {
            return {turn, true};
        }
        if (seen > bestSeen)
        {
            best = turn;
            bestSeen = seen;
        }
    }
    return {best, false};
}

Platform::vec3 CVirtualCamera::LensAt(Platform::vec3 centre, STurn turn, float distance)
{
    const float yaw = glm::radians(turn.Yaw);
    const float pitch = glm::radians(turn.Pitch);
    return centre +
           Platform::vec3(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)) * distance * turn.Scale;
}

void CVirtualCamera::UpdateFraming(float deltaTime)
{
    if (!IsFraming())
    {
        return;
    }
    const Platform::vec3 origin = _followTarget ? _followTarget->Transform().Position() : Transform().Position();
    SBodyShape body;
    const bool hasBody = BodyShape(body);
    const Platform::vec3 centre = hasBody ? body.Centre : origin;
    _framedCentre = centre;
    const float distance = glm::length(_followOffset);
    if (distance < 1e-5f)
    {
        _framedPosition = centre;
        return;
    }
    // The follow offset gives the bearing. The lens stands at least a little above the body, so that a body lying on
    // the ground is seen as a body and not edge on, and it may stand off to the side by `_framingSideAngle`: to the
    // side the body shows its length to.
    const Platform::vec3 bearing = _followOffset / distance;
    STurn base{glm::degrees(std::atan2(bearing.x, bearing.z)),
               std::clamp(glm::degrees(std::asin(std::clamp(bearing.y, -1.0f, 1.0f))), FramingMinimumPitch, FramingMaximumPitch), 1};
    const Platform::vec3 length = hasBody ? body.Ends.first - body.Ends.second : Platform::vec3(0);
    const auto across = [&](float yaw)
    {
        const Platform::vec3 flat = LensAt(Platform::vec3(0), {yaw, 0, 1}, 1);
        return std::abs(glm::dot(flat, Platform::vec3(length.x, 0, length.z)));
    };
    base.Yaw += across(base.Yaw + _framingSideAngle) <= across(base.Yaw - _framingSideAngle) ? _framingSideAngle : -_framingSideAngle;

    // The body's middle, its two ends and the points halfway to them: the lens must see them all.
    thread_local std::vector<Platform::vec3> sightPoints;
    sightPoints.assign(1, centre);
    if (hasBody)
    {
        for (const Platform::vec3 end : {body.Ends.first, body.Ends.second})
        {
            sightPoints.push_back(end);
            sightPoints.push_back((centre + end) * 0.5f);
        }
    }

    const bool physics = _occluders != 0 && Platform::CPhysicsWorld::HasCurrent();
    if (!physics)
    {
        _goalTurn = base;
        _goalSeesAll = true;
    }
    else if (_framingFresh || !_goalSeesAll ||
             Visible(LensAt(centre, _goalTurn, distance), sightPoints) != static_cast<int>(sightPoints.size()))
    {
        // The way chosen so far is kept while it sees the whole body, so the lens does not wander as the body falls.
        std::tie(_goalTurn, _goalSeesAll) = ChooseTurn(centre, base, distance, sightPoints);
    }
    if (_framingFresh)
    {
        _turn = _goalTurn;
        _framingFresh = false;
    }
    else
    {
        // A new way round is reached by swinging about the body, not by cutting across it.
        const float follow = 1.0f - std::exp(-std::max(deltaTime, 0.0f) / FramingTurnSeconds);
        _turn.Yaw += std::remainder(_goalTurn.Yaw - _turn.Yaw, 360.0f) * follow;
        _turn.Pitch += (_goalTurn.Pitch - _turn.Pitch) * follow;
        _turn.Scale += (_goalTurn.Scale - _turn.Scale) * follow;
    }
    const Platform::vec3 wanted = OutOfBody(centre, LensAt(centre, _turn, distance));
    _framedPosition = physics && !_goalSeesAll && Visible(wanted, {centre}) <= 0 ? InFrontOfSolids(centre, wanted) : wanted;
}

Platform::vec3 CVirtualCamera::OutOfBody(Platform::vec3 origin, Platform::vec3 desired) const
{
    const float distance = glm::length(desired - origin);
    if (_body.empty() || distance < 1e-5f)
    {
        return desired;
    }
    const Platform::vec3 direction = (desired - origin) / distance;
    // Each box the camera stands in moves it out past that box's far side; that may put it in the next one along.
    float along = distance;
    for (bool moved = true; moved;)
    {
        moved = false;
        for (const auto& collider : _body)
        {
            if (!collider)
            {
                continue;
            }
            Platform::SBounds box = collider->WorldBounds();
            box.Extents += Platform::vec3(_clearance);
            const auto through = RayThroughBox(origin, direction, box);
            if (through && through->first <= along && along < through->second)
            {
                along = through->second;
                moved = true;
            }
        }
    }
    return origin + direction * along;
}

Platform::vec3 CVirtualCamera::InFrontOfSolids(Platform::vec3 origin, Platform::vec3 desired) const
{
    // Nowhere round the body is clear: nearer to it than it should be, but in front of the solid rather than inside it.
    const float distance = glm::length(desired - origin);
    if (distance < 1e-5f)
    {
        return desired;
    }
    const Platform::vec3 direction = (desired - origin) / distance;
    thread_local std::vector<Platform::SRaycastHit> hits;
    Platform::CPhysicsWorld::Current().RaycastAll(origin, direction, distance, hits, _occluders);
    for (const auto& hit : hits)
    {
        if (Hides(hit.Collider))
        {
            return origin + direction * std::min(distance, std::max(hit.Distance - _clearance, MinimumFollowDistance));
        }
    }
    return desired;
}

Platform::quat CVirtualCamera::DesiredRotation() const
{
    if (_trackingTarget)
    {
        const Platform::vec3 looked = IsFraming() ? _framedCentre : _trackingTarget->Transform().Position();
        const Platform::vec3 look = looked + _lookOffset - DesiredPosition();
        if (glm::length(look) > 1e-5f)
        {
            // A look straight up or down has no horizon to keep; fall back to the target's own rotation.
            const Platform::vec3 direction = glm::normalize(look);
            if (std::abs(glm::dot(direction, Platform::Up)) < 0.999f)
            {
                return glm::quatLookAtLH(direction, Platform::Up);
            }
        }
        return _trackingTarget->Transform().Rotation();
    }
    return Transform().Rotation();
}

CVirtualCamera* CCameraBrain::FindLive() const
{
    CVirtualCamera* best = nullptr;
    for (auto* camera : CVirtualCamera::EnabledCameras())
    {
        if (!camera->IsActiveAndEnabled() || &camera->Scene() != &Scene() || camera->Channel() != _channel)
        {
            continue;
        }
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->EnabledOrder() > best->EnabledOrder()))
        {
            best = camera;
        }
    }
    return best;
}

void CCameraBrain::LateUpdate()
{
    auto& scheduler = Platform::CScheduler::Current();
    UpdateCamera(_unscaled ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime());
}

void CCameraBrain::UpdateCamera(float deltaTime)
{
    if (!_camera)
    {
        return;
    }
    Platform::CCamera& camera = *_camera;
    CVirtualCamera* live = FindLive();
    if (!live)
    {
        _live = nullptr;
        return;
    }
    live->UpdateFraming(deltaTime);
    if (live != _live)
    {
        // Start the blend from where the picture stands now.
        _blendFromPosition = camera.Transform().Position();
        _blendFromRotation = camera.Transform().Rotation();
        _blendFromFieldOfView = camera.FieldOfView();
        _blendElapsed = 0;
        _blendDuration = _live && _blendStyle != ECameraBlendStyle::Cut ? _blendTime : 0.0f;
        _live = live;
    }
    else
    {
        _blendElapsed += deltaTime;
    }
    const float t = _blendDuration > 0 ? std::clamp(_blendElapsed / _blendDuration, 0.0f, 1.0f) : 1.0f;
    const float w = BlendWeight(_blendStyle, t);
    camera.Transform().SetPositionAndRotation(glm::mix(_blendFromPosition, live->DesiredPosition(), w),
                                              glm::slerp(_blendFromRotation, live->DesiredRotation(), w));
    camera.SetFieldOfView(_blendFromFieldOfView + (live->FieldOfView() - _blendFromFieldOfView) * w);
    camera.SetClipPlanes(camera.NearClip(), live->FarClipPlane());
}

REGISTER_COMPONENT(CVirtualCamera);
REGISTER_COMPONENT(CCameraBrain);

} // namespace Morvik
