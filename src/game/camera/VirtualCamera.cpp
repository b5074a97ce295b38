#include "game/camera/VirtualCamera.h"

#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <limits>
#include <optional>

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

Platform::vec3 CVirtualCamera::DesiredPosition() const
{
    if (_followTarget)
    {
        return KeptOut(_followTarget->Position(), _followTarget->Position() + _followOffset);
    }
    return Transform().Position();
}

Platform::vec3 CVirtualCamera::KeptOut(Platform::vec3 origin, Platform::vec3 desired) const
{
    const float distance = glm::length(desired - origin);
    if (_keepOut.empty() || distance < 1e-5f)
    {
        return desired;
    }
    const Platform::vec3 direction = (desired - origin) / distance;
    // Each box the camera stands in moves it out past that box's far side; that may put it in the next one along.
    float along = distance;
    for (bool moved = true; moved;)
    {
        moved = false;
        for (const auto& collider : _keepOut)
        {
            if (!collider)
            {
                continue;
            }
            Platform::SBounds box = collider->WorldBounds();
            box.Extents += Platform::vec3(_keepOutClearance);
            const auto through = RayThroughBox(origin, direction, box);
            if (through && through->first <= along && along < through->second)
            {
                along = through->second;
                moved = true;
            }
        }
    }
    if (_occluders != 0 && Platform::CPhysicsWorld::HasCurrent())
    {
        thread_local std::vector<Platform::SRaycastHit> hits;
        Platform::CPhysicsWorld::Current().RaycastAll(origin, direction, along, hits, _occluders);
        for (const auto& hit : hits)
        {
            const bool own =
                std::ranges::any_of(_keepOut, [&](const auto& collider) { return collider && &*collider == hit.Collider.Get(); });
            // Only what stays put hides the lens: a limb of the falling body or a flying piece of debris does not.
            const auto body = hit.Collider ? hit.Collider->AttachedBody() : Platform::CRef<Platform::CRigidBody>();
            if (!own && hit.Collider && !(body && !body->IsKinematic()))
            {
                // Nearer to the body than it should be, but in front of the solid rather than inside it.
                along = std::min(along, std::max(hit.Distance - _keepOutClearance, MinimumFollowDistance));
                break;
            }
        }
    }
    return origin + direction * along;
}

Platform::quat CVirtualCamera::DesiredRotation() const
{
    if (_trackingTarget)
    {
        const Platform::vec3 look = _trackingTarget->Position() + _lookOffset - DesiredPosition();
        if (glm::length(look) > 1e-5f)
        {
            // A look straight up or down has no horizon to keep; fall back to the target's own rotation.
            const Platform::vec3 direction = glm::normalize(look);
            if (std::abs(glm::dot(direction, Platform::Up)) < 0.999f)
            {
                return glm::quatLookAtLH(direction, Platform::Up);
            }
        }
        return _trackingTarget->Rotation();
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
