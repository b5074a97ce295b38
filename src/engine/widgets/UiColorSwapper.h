#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{

/// Colours the graphic of its own object with one of a list of colours, picked by index.
class CUiColorSwapper final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    /// Throws std::out_of_range for an index outside the list.
    void SetColor(int index) { _graphic->SetColor(_colors.at(static_cast<std::size_t>(index))); }

private:
    std::vector<Platform::SColor> _colors;
    Platform::CRef<Platform::CUiGraphic> _graphic;

    AUTHORED_FIELDS(CUiColorSwapper, _colors)
};

} // namespace OrvaneEngine
