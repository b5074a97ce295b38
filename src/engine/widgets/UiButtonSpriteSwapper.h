#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/Selectable.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{

/// A button's look in one of several styles: its own sprite and the sprites of its pressed, highlighted,
/// selected and disabled states (atlas names).
struct SSpriteSet
{
    std::string _default;
    Platform::SSpriteStates _state;

    AUTHORED_FIELDS(SSpriteSet, _default, _state)
};

/// Switches the button on its own object to one of a list of sprite sets, picked by index.
class CUiButtonSpriteSwapper final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    /// Throws std::out_of_range for an index outside the list.
    void SetSprites(int index);

private:
    std::vector<SSpriteSet> _sprites;
    Platform::CRef<CUiButton> _btn;
    Platform::CRef<CUiComponentImage> _image;

    AUTHORED_FIELDS(CUiButtonSpriteSwapper, _sprites)
};

} // namespace OrvaneEngine
