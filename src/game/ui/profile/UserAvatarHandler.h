#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"

#include <functional>

namespace OrvaneEngine
{
class CUiComponentImage;
class ICtsProvider;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EAvatarIcon : int;
}

namespace Morvik
{

class CFacebookAvatarGateway;
class CPersistentSprites;
class CResourceConfigs;
class CUser;
struct CPlayerAvatarsConfig;

/// The one place that turns the player's chosen avatar into a picture, for every screen that shows it.
class CUserAvatarHandler final : public Platform::CLifetimeOwner
{
public:
    CUserAvatarHandler(CUser& user, CResourceConfigs& resourceConfigs, CFacebookAvatarGateway& avatarGateway,
                       CPersistentSprites& persistentSprites, OrvaneEngine::ICtsProvider& ctsProvider)
        : _user(user),
          _resourceConfigs(resourceConfigs),
          _avatarGateway(avatarGateway),
          _persistentSprites(persistentSprites),
          _ctsProvider(ctsProvider)
    {
    }

    /// Puts the player's avatar on the image; onFail runs when only the no-avatar picture could be shown. The
    /// social-network picture comes later: the image keeps what it shows until the download ends.
    void SetupAvatar(OrvaneEngine::CUiComponentImage& image, const std::function<void()>& onFail = {});

    /// The avatar's config, or null for None, Custom and any icon without one.
    static const CPlayerAvatarsConfig* FindConfig(const CResourceConfigs& configs, ServerData::EAvatarIcon icon);
    /// The picture of a player without an avatar.
    static constexpr const char* NoAvatarSprite = "topbar/avatar_default";

private:
    /// The linked account's picture, else the one kept from an earlier run, else the no-avatar picture.
    Platform::CTask<> ShowProfilePicture(Platform::CRef<OrvaneEngine::CUiComponentImage> image, std::function<void()> onFail);
    static void ShowNoAvatar(OrvaneEngine::CUiComponentImage& image, const std::function<void()>& onFail);

    CUser& _user;
    CResourceConfigs& _resourceConfigs;
    CFacebookAvatarGateway& _avatarGateway;
    CPersistentSprites& _persistentSprites;
    OrvaneEngine::ICtsProvider& _ctsProvider;
};

} // namespace Morvik
