#include "game/ui/profile/UserAvatarHandler.h"

#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/records/user/EAvatarIcon.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/User.h"
#include "game/player/info/UserInfo.h"

namespace Morvik
{

using ServerData::EAvatarIcon;

const CPlayerAvatarsConfig* CUserAvatarHandler::FindConfig(const CResourceConfigs& configs, EAvatarIcon icon)
{
    for (const auto& config : configs.PlayerAvatars)
    {
        if (config.AvatarIconId == static_cast<int>(icon))
        {
            return &config;
        }
    }
    return nullptr;
}

void CUserAvatarHandler::SetupAvatar(OrvaneEngine::CUiComponentImage& image, const std::function<void()>& onFail) const
{
    auto* ui = Platform::CUiSystem::TryCurrent();
    const EAvatarIcon icon = _user.Info().AvatarIcon();
    if (const auto* config = FindConfig(_resourceConfigs, icon); config && ui)
    {
        if (auto sprite = ui->Sprites().Find(config->AvatarSprite))
        {
            image.SetSprite(sprite);
            return;
        }
    }
    // No avatar, the social picture not yet available, or an icon without a picture.
    if (ui)
    {
        if (auto sprite = ui->Sprites().Find(NoAvatarSprite))
        {
            image.SetSprite(sprite);
        }
    }
    if (onFail)
    {
        onFail();
    }
}

} // namespace Morvik
