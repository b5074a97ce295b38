#pragma once

#include <functional>

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace ServerData
{
enum class EAvatarIcon : int;
}

namespace Morvik
{

class CResourceConfigs;
class CUser;
struct CPlayerAvatarsConfig;

/// The one place that turns the player's chosen avatar into a picture, for every screen that shows it.
class CUserAvatarHandler final
{
public:
    CUserAvatarHandler(CUser& user, CResourceConfigs& resourceConfigs) : _user(user), _resourceConfigs(resourceConfigs) {}

    /// Puts the player's avatar on the image; onFail runs when only the no-avatar picture could be shown.
    // PENDING: the social network's profile picture (Custom) comes with the sign-in; until then it shows as no avatar.
    void SetupAvatar(OrvaneEngine::CUiComponentImage& image, const std::function<void()>& onFail = {}) const;

    /// The avatar's config, or null for None, Custom and any icon without one.
    static const CPlayerAvatarsConfig* FindConfig(const CResourceConfigs& configs, ServerData::EAvatarIcon icon);
    /// The picture of a player without an avatar.
    static constexpr const char* NoAvatarSprite = "topbar/avatar_default";

private:
    CUser& _user;
    CResourceConfigs& _resourceConfigs;
};

} // namespace Morvik
