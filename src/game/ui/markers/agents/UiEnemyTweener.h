#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// Pulses its object between its own size and a target scale, a quarter of a second each way, on game time.
class CUiEnemyTweener final : public Platform::CComponent
{
public:
    static constexpr float ScaleDuration = 0.25f;
    static inline const Platform::vec3 InitialScale{1, 1, 1};

protected:
    void OnEnable() override;
    void Update() override;

private:
    Platform::vec3 _targetScale{1, 1, 1};
    bool _scaleDown = false;
    float _scaleTime = ScaleDuration;

    AUTHORED_FIELDS(CUiEnemyTweener, _targetScale)
};

} // namespace Morvik
