#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace Platform
{
class CObject;
} // namespace Platform

namespace Morvik
{

/// Carries the right hand from the rifle's grip to its bolt handle and back as the clips reach for it, and keeps it
/// on the handle while the bolt turns and slides. Every rifle shares the clips, but the grip and the handle sit
/// differently on each, so the clips give only how far the hand has gone ("BoltReach", 0 on the grip, 1 on the
/// handle) and this rifle's own points say where that is.
class CGunBoltHand final : public Platform::CComponent, public Platform::IAnimatedProperties
{
public:
    static constexpr std::string_view ReachProperty = "BoltReach";

    void SetAnimatedFloat(std::string_view name, float value) override;

    /// Where the hand stands now, in the arm's frame, which rests on the rifle's: what the clips move the arm by
    /// comes on top (the hand rising onto the handle from below).
    Platform::vec3 Target() const;
    float Reach() const { return _reach; }
    Platform::vec3 Hold() const { return _hold; }

protected:
    void LateUpdate() override;

private:
    Platform::CRef<Platform::CObject> _bolt;
    /// The hand's place round the pistol grip, and the bolt handle's centre with the bolt home, in the rifle's frame.
    Platform::vec3 _grip{0};
    Platform::vec3 _handle{0};
    /// Where the hand's grip point lies from the handle's centre once the fingers have closed on it.
    Platform::vec3 _hold{0};
    float _reach = 0;

    AUTHORED_FIELDS(CGunBoltHand, _bolt, _grip, _handle, _hold)
};

} // namespace Morvik
