/*
 * Applies a sprite set to the image and the button's state sprites together, through references
 * that Construct must have fetched first.
 */
#include "engine/widgets/UiButtonSpriteSwapper.h"

#include "platform/content/Template.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiButtonSpriteSwapper::Construct()
{
    _btn = &Object().RequireComponent<CUiButton>();
    _image = &Object().RequireComponent<CUiComponentImage>();
}

void CUiButtonSpriteSwapper::SetSprites(int index)
{
    // Looked up before anything changes; -1 becomes a huge size and throws too.
    const SSpriteSet& set = _sprites.at(static_cast<std::size_t>(index));
    _image->SetSprite(CUiSystem::Current().Sprites().Find(set._default));
    _btn->SetSpriteStates(set._state);
}

REGISTER_COMPONENT(CUiButtonSpriteSwapper);

} // namespace OrvaneEngine
