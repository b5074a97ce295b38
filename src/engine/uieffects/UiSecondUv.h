#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/graphics/UiImage.h"

namespace OrvaneEngine
{

/// Writes a second texture coordinate that spans the image, from 0 to 1 (to the fill amount across a simple
/// image), so that a material can draw effects over the whole of it.
class CUiSecondUv final : public Platform::CComponent, public Platform::IUiMeshModifier
{
public:
    void ModifyMesh(Platform::CUiMesh& mesh) override;

private:
    Platform::CRef<Platform::CUiImage> _image;

    AUTHORED_FIELDS(CUiSecondUv, _image)
};

} // namespace OrvaneEngine
