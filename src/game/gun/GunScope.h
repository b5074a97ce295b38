#pragma once

#include "platform/content/Fields.h"
#include "platform/render/renderers/MeshRenderer.h"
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
    void Repaint(std::shared_ptr<Platform::CMaterial> scopeMaterial);
    /// The reticle's tint: green while a shot would find a target.
    void SetSightsTint(Platform::vec4 colour);

private:
    /// The lens's renderer; left empty, the one on the scope's own object.
    Platform::CMeshRenderer& MeshRenderer() const;

    Platform::CRef<Platform::CMeshRenderer> _meshRenderer;

    AUTHORED_FIELDS(CGunScope, _meshRenderer)
};

} // namespace Morvik
