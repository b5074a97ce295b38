#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"

#include <vector>

namespace Morvik
{

/// Sits on a text and scales its letters one by one about their centres, so that typed-in letters can pop.
class CTutorialTextLetters final : public Platform::CComponent, public Platform::IUiMeshModifier
{
public:
    /// Every letter back to its own size.
    void Reset(std::size_t letters);
    void SetScale(std::size_t letter, float scale);
    float ScaleOf(std::size_t letter) const { return letter < _scales.size() ? _scales[letter] : 1.0f; }

    void ModifyMesh(Platform::CUiMesh& mesh) override;

private:
    void MarkDirty();

    std::vector<float> _scales;
};

} // namespace Morvik
