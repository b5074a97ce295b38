#pragma once

#include "platform/content/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform
{
class CMaterial;
class CMeshRenderer;
} // namespace Platform

namespace Morvik
{

/// One scope lens of the rifle: its material carries the reticle tint.
class CGunScope final : public Platform::CComponent
{
public:
    std::shared_ptr<Platform::CMaterial> ScopeMaterial() const;
    void Repaint(std::shared_ptr<Platform::CMaterial> material);
    /// The reticle's tint: green while a shot would find a target.
    void SetSightsTint(Platform::vec4 colour);

private:
    Platform::CRef<Platform::CMeshRenderer> _renderer;

    AUTHORED_FIELDS(CGunScope, _renderer)
};

} // namespace Morvik
