#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <utility>
#include <vector>

namespace Morvik
{

/// A camera pose the brain can show: it follows a target at an offset and looks at a tracked one, with its own lens.
/// The live one is the enabled camera of the highest priority, the latest enabled among equals.
class CVirtualCamera final : public Platform::CComponent
{
public:
    /// The targets are other objects, which may go first: the camera then keeps its own pose.
    void SetTrackingTarget(Platform::CTransform* target) { _trackingTarget = TargetObject(target); }
    void SetFollowTarget(Platform::CTransform* target) { _followTarget = TargetObject(target); }
    void SetFollowOffset(Platform::vec3 offset) { _followOffset = offset; }
    /// The body the camera watches (its colliders; it may fall toward the lens) and the solids that may hide it (the
    /// `occluders` layers). The camera then looks at the middle of the body from its follow offset, turned about the
    /// body only as far as it takes to see the whole of it past those solids, and keeps `clearance` from the body and
    /// from them. With no colliders it frames its follow target the same way.
    void SetFramedBody(std::vector<Platform::CRef<Platform::CCollider>> colliders, float clearance, Platform::LayerMask occluders = 0);
    const std::vector<Platform::CRef<Platform::CCollider>>& FramedBody() const { return _body; }
    /// Where a camera framing a body stands and looks this frame; the brain calls it for its live camera before it
    /// reads the pose.
    void UpdateFraming(float deltaTime);
    /// The point a framing camera looks at: the middle of the body.
    Platform::vec3 FramedCentre() const { return _framedCentre; }

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float farClip) { _farClipPlane = farClip; }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    /// A brain shows only the cameras of its own channel: the kill camera's rig keeps its cameras apart from the view's.
    int Channel() const { return _channel; }
    void SetChannel(int channel) { _channel = channel; }
    std::uint64_t EnabledOrder() const { return _enabledOrder; }

    /// Where the camera stands and how it turns now.
    Platform::vec3 DesiredPosition() const;
    Platform::quat DesiredRotation() const;

    /// The enabled virtual cameras of the process, in the order they were enabled.
    static const std::vector<CVirtualCamera*>& EnabledCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A way round the framed body: the bearing and height of the lens, in degrees, and its share of the follow distance.
    struct STurn
    {
        float Yaw = 0;
        float Pitch = 0;
        float Scale = 1;
    };
    bool IsFraming() const { return _occluders != 0 || !_body.empty(); }
    /// The middle of the framed body and the two ends of its length.
    struct SBodyShape
    {
        Platform::vec3 Centre{0};
        std::pair<Platform::vec3, Platform::vec3> Ends;
    };
    bool BodyShape(SBodyShape& shape) const;
    bool IsOwn(const Platform::CCollider* collider) const;
    bool Hides(const Platform::CRef<Platform::CCollider>& collider) const;
    /// How many of the sight points a lens at `lens` sees; -1 when the lens would stand inside a solid.
    int Visible(Platform::vec3 lens, const std::vector<Platform::vec3>& sightPoints) const;
    /// The way round that sees the most of the body, and whether it sees all of it.
    std::pair<STurn, bool> ChooseTurn(Platform::vec3 centre, STurn base, float distance,
                                      const std::vector<Platform::vec3>& sightPoints) const;
    static Platform::vec3 LensAt(Platform::vec3 centre, STurn turn, float distance);
    Platform::vec3 OutOfBody(Platform::vec3 origin, Platform::vec3 desired) const;
    Platform::vec3 InFrontOfSolids(Platform::vec3 origin, Platform::vec3 desired) const;

    static Platform::CRef<Platform::CObject> TargetObject(Platform::CTransform* target)
    {
        return target ? Platform::CRef<Platform::CObject>(target->Object()) : nullptr;
    }

    Platform::CRef<Platform::CObject> _trackingTarget;
    Platform::CRef<Platform::CObject> _followTarget;
    std::uint64_t _enabledOrder = 0;
    std::vector<Platform::CRef<Platform::CCollider>> _body;
    float _clearance = 0;
    Platform::LayerMask _occluders = 0;
    bool _framingFresh = true;
    STurn _turn;
    STurn _goalTurn;
    bool _goalSeesAll = false;
    Platform::vec3 _framedPosition{0};
    Platform::vec3 _framedCentre{0};

    Platform::vec3 _followOffset{0};
    // Where the camera looks, from the tracked target: a view that is partly covered (the armory's close-ups under
    // the parts panel) looks past its target so that the target stands in the part left open.
    Platform::vec3 _lookOffset{0};
    float _fieldOfView = 60.0f;
    float _farClipPlane = 1000.0f;
    int _priority = 10;
    int _channel = 0;
    /// How far round from its follow offset's bearing a camera framing a body stands, in degrees.
    float _framingSideAngle = 0;

    AUTHORED_FIELDS(CVirtualCamera, _followOffset, _lookOffset, _fieldOfView, _farClipPlane, _priority, _channel, _framingSideAngle)
};

/// How the brain moves from one live camera to the next.
enum class ECameraBlendStyle : int
{
    Cut = 0,
    EaseInOut = 1,
    /// Starts slowly and arrives at full speed.
    HardOut = 2,
    Linear = 3,
};
ENUM_NAMES(ECameraBlendStyle, Cut, EaseInOut, HardOut, Linear)

/// Puts its camera where the live virtual camera stands, blending between cameras when the live one changes.
class CCameraBrain final : public Platform::CComponent
{
public:
    void SetDefaultBlend(ECameraBlendStyle style, float seconds)
    {
        _blendStyle = style;
        _blendTime = seconds;
    }
    CVirtualCamera* LiveCamera() const { return _live.Get(); }
    int Channel() const { return _channel; }
    void SetChannel(int channel) { _channel = channel; }
    /// Applies the live camera now; the brain also does so every late update.
    void UpdateCamera(float deltaTime);

protected:
    void LateUpdate() override;

private:
    CVirtualCamera* FindLive() const;

    Platform::CRef<CVirtualCamera> _live;
    Platform::vec3 _blendFromPosition{0};
    Platform::quat _blendFromRotation{1, 0, 0, 0};
    float _blendFromFieldOfView = 60;
    float _blendElapsed = 0;
    float _blendDuration = 0;

    Platform::CRef<Platform::CCamera> _camera;
    ECameraBlendStyle _blendStyle = ECameraBlendStyle::EaseInOut;
    float _blendTime = 0.5f;
    bool _unscaled = true;
    int _channel = 0;

    AUTHORED_FIELDS(CCameraBrain, _camera, _blendStyle, _blendTime, _unscaled, _channel)
};

} // namespace Morvik
