#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace OrvaneEngine
{

/// Writes one fixed tangent into every vertex of the graphic on its object, for effects that read it.
class CUiCustomTangent final : public Platform::CComponent, public Platform::IUiMeshModifier
{
public:
    void ModifyMesh(Platform::CUiMesh& mesh) override;

private:
    Platform::vec3 _tangent{0};

    AUTHORED_FIELDS(CUiCustomTangent, _tangent)
};

} // namespace OrvaneEngine
