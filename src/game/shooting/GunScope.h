#pragma once

#include "platform/content/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform
{
class CMaterial;
}

namespace Morvik
{

/// A scope mesh of the rifle, whose sight tint tells whether releasing now would fire.
class CGunScope final : public Platform::CComponent
{
public:
    /// The renderer's own material, which the sight tint is set on.
    std::shared_ptr<Platform::CMaterial> ScopeMaterial() const;
    void Repaint(std::shared_ptr<Platform::CMaterial> scopeMaterial);

protected:
    void Awake() override;

private:
    Platform::COptionalRef<Platform::CMeshRenderer> _meshRenderer;

    AUTHORED_FIELDS(CGunScope, _meshRenderer)
};

} // namespace Morvik
