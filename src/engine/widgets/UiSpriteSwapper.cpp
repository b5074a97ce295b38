/*
 * Looks up a sprite name by index and puts that sprite on an image settled in Construct, which
 * must run first unless the image was authored.
 */
#include "engine/widgets/UiSpriteSwapper.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiSpriteSwapper::Construct()
{
    if (!_image)
    {
        _image = &Object().RequireComponent<CUiComponentImage>();
    }
}

void CUiSpriteSwapper::SetSprite(int index)
{
    const std::string& name = _sprites.at(static_cast<std::size_t>(index));
    _image->SetSprite(CUiSystem::Current().Sprites().Find(name));
    if (_setNativeSize)
    {
        // After the sprite is set, since the native size comes from it.
        _image->Component().SetNativeSize();
    }
}

REGISTER_COMPONENT(CUiSpriteSwapper);

} // namespace OrvaneEngine
