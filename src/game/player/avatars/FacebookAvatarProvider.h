#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <memory>
#include <string>

namespace Platform
{
class CHttpClient;
class CSprite;
} // namespace Platform

namespace Morvik
{

/// Downloads the profile picture of one social-network account and makes a sprite of it.
class CFacebookAvatarProvider final
{
public:
    static constexpr double RequestTimeoutInSeconds = 10;

    explicit CFacebookAvatarProvider(Platform::CHttpClient& http) : _http(http) {}

    /// The network's picture address, which the account id follows. No network is reachable from this machine, so
    /// the game keeps the empty address, with which no request is ever sent.
    void UsePictureEndpoint(std::string address) { _pictureEndpoint = std::move(address); }

    /// The picture, or null when there is no answer, the answer is no success or not an image, or the token is
    /// cancelled; failures other than a cancellation are logged.
    Platform::CTask<std::shared_ptr<const Platform::CSprite>> GetUserSpriteOrDefault(std::string userId,
                                                                                     Platform::CCancellationToken token);

private:
    Platform::CHttpClient& _http;
    std::string _pictureEndpoint;
};

} // namespace Morvik
