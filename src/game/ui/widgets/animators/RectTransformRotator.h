#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Morvik
{

/// Turns its rectangle round and round, one turn per duration, on real time.
class CRectTransformRotator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    /// Zero or less takes the authored time per turn.
    void StartRotate(float duration);
    /// Stops where it stands.
    void StopRotate();

private:
    float _duration = 24;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CTween _rotateTween;

    AUTHORED_FIELDS(CRectTransformRotator, _duration)
};

} // namespace Morvik
