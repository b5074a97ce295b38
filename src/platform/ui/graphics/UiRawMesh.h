#pragma once

#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{

/// Draws a mesh that code supplies (glows, trails, shapes for effects), in its pivot-relative units.
class CUiRawMesh final : public CUiGraphic
{
public:
    /// Replaces the mesh; its sections name the textures (null draws plain white).
    void SetMesh(CUiMesh mesh);

protected:
    void PopulateMesh(CUiMesh& mesh) override { mesh = _source; }

private:
    CUiMesh _source;
};

} // namespace Platform
