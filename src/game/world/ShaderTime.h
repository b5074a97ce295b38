#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace Morvik
{

/// Gives the shaders an unscaled clock each frame, so that their animations run on while the game is paused or
/// slowed by the kill camera.
class CShaderTime final : public Platform::CComponent
{
public:
    static const std::string_view ShaderTimeId;

protected:
    void Update() override;
};

} // namespace Morvik
