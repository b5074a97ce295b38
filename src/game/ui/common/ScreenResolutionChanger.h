#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

namespace Platform
{
class CCanvasScaler;
}

namespace Morvik
{

/// Makes its canvas follow the reference width on screens narrower than 1:2, and the reference height on others.
class CScreenResolutionChanger final : public Platform::CComponent
{
public:
    static constexpr float ThresholdAspectRatio = 0.5f;

    /// Once, as the component is made; a later change of the screen's shape does not run it again.
    void RebuildScale();

protected:
    void Awake() override;

private:
    Platform::CRef<Platform::CCanvasScaler> _canvasScaler;
};

} // namespace Morvik
