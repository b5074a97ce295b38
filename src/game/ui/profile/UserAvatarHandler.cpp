/*
 * Resolves the user's avatar icon to a sprite and puts it on an image. Ordinary icons are looked
 * up at once through their config and the sprite atlas, while Custom starts a task that waits for
 * the gateway's picture and can fall back on the persistent one. Both paths end in ShowNoAvatar
 * when they find nothing.
 */
#include "game/ui/profile/UserAvatarHandler.h"

#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/records/user/EAvatarIcon.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/player/User.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/shell/PersistentSprites.h"

namespace Morvik
{

using ServerData::EAvatarIcon;

// Returns the first entry whose id equals the icon's number, so a later duplicate is never
// reached. The pointer leads into configs and is valid only as long as that list is unchanged.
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

void CUserAvatarHandler::SetupAvatar(OrvaneEngine::CUiComponentImage& image, const std::function<void()>& onFail)
{
    const EAvatarIcon icon = _user.Info().AvatarIcon();
    if (icon == EAvatarIcon::Custom)
    {
        ShowProfilePicture(image, onFail).Forget();
        return;
    }
    auto* ui = Platform::CUiSystem::TryCurrent();
    if (const auto* config = FindConfig(_resourceConfigs, icon); config && ui)
    {
        if (auto sprite = ui->Sprites().Find(config->AvatarSprite))
        {
            image.SetSprite(sprite);
            return;
        }
    }
    // No avatar, or an icon without a picture.
    ShowNoAvatar(image, onFail);
}

// The image reference and the callback are taken by value because the task runs on after
// SetupAvatar has returned.
Platform::CTask<> CUserAvatarHandler::ShowProfilePicture(Platform::CRef<OrvaneEngine::CUiComponentImage> image,
                                                         std::function<void()> onFail)
{
    auto sprite = co_await _avatarGateway.GetSpriteOrDefault(_user.Identification().FacebookUserId(), _ctsProvider.Token());
    if (sprite)
    {
        // Stored before the image is checked, so a finished download is kept even if its screen
        // has gone.
        _persistentSprites.SetSprite(EPersistentSpriteType::FacebookAvatar, sprite);
    }
    // The screen may have gone while the picture downloaded.
    if (!image)
    {
        co_return;
    }
    if (sprite || _persistentSprites.TryGetSprite(EPersistentSpriteType::FacebookAvatar, sprite))
    {
        image->SetSprite(std::move(sprite));
        co_return;
    }
    ShowNoAvatar(*image, onFail);
}

void CUserAvatarHandler::ShowNoAvatar(OrvaneEngine::CUiComponentImage& image, const std::function<void()>& onFail)
{
    if (auto* ui = Platform::CUiSystem::TryCurrent())
    {
        if (auto sprite = ui->Sprites().Find(NoAvatarSprite))
        {
            image.SetSprite(sprite);
        }
    }
    // Runs even if the default sprite was not found and the image stayed as it was.
    if (onFail)
    {
        onFail();
    }
}

} // namespace Morvik
