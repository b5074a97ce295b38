#include "game/camera/VirtualCamera.h"

#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"

#include <algorithm>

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
        return _followTarget->Position() + _followOffset;
    }
    return Transform().Position();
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
