#pragma once

#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>

namespace Platform
{
class CTransform;
}

namespace OrvaneEngine
{

/// Sizes the image on its object to cover its parent without distortion (overflowing along one side), again
/// whenever its transform changes: full-screen artwork on screens of any shape.
class CUiScaleImageToFullscreen final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void Refresh();
    /// Kept for use from the editor.
    void Test() { Refresh(); }

protected:
    void Update() override;

private:
    std::uint64_t _seenVersion = 0;
};

} // namespace OrvaneEngine
