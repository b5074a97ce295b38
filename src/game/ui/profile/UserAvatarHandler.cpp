#include "game/ui/profile/UserAvatarHandler.h"

#include "engine/uiwrappers/UiComponentImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"

namespace Morvik
{

void CUserAvatarHandler::PaintAvatar(OrvaneEngine::CUiComponentImage& image) const
{
    if (auto* ui = Platform::CUiSystem::TryCurrent())
    {
        if (auto sprite = ui->Sprites().Find("topbar/avatar_default"))
        {
            image.SetSprite(sprite);
        }
    }
}

} // namespace Morvik
