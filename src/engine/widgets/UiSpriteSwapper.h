#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{

/// Shows one of a list of sprites (atlas names), picked by index, on the image of its own object or on the one it is
/// given (for a control built from a kit template, which cannot take another component of its own).
class CUiSpriteSwapper final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    /// Throws std::out_of_range for an index outside the list.
    void SetSprite(int index);

private:
    std::vector<std::string> _sprites;
    bool _setNativeSize = false;
    Platform::COptionalRef<CUiComponentImage> _image;

    AUTHORED_FIELDS(CUiSpriteSwapper, _sprites, _setNativeSize, _image)
};

} // namespace OrvaneEngine
