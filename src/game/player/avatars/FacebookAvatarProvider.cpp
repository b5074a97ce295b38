/*
 * Fetches one account's picture over HTTP and decodes it into a sprite inside a single coroutine.
 * The endpoint, the user id and a fixed path form the address, the response body is decoded to
 * pixels, and the pixels become a sprite named after the account. Cancellation, an unsuccessful
 * response and an undecodable body each end in null, so a caller needs just one check.
 */
#include "game/player/avatars/FacebookAvatarProvider.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/Sprite.h"

namespace Morvik
{

Platform::CTask<std::shared_ptr<const Platform::CSprite>>
CFacebookAvatarProvider::GetUserSpriteOrDefault(std::string userId, Platform::CCancellationToken token)
{
    if (_pictureEndpoint.empty() || token.IsCancellationRequested())
    {
        co_return nullptr;
    }
    Platform::SHttpRequest request;
    request.Url = _pictureEndpoint + userId + "/picture?type=normal";
    request.TimeoutSeconds = RequestTimeoutInSeconds;
    Platform::SHttpResponse response;
    try
    {
        response = co_await _http.Send(std::move(request), token);
    }
    catch (const Platform::CTaskCancelled&)
    {
        co_return nullptr;
    }
    if (!response.IsSuccess())
    {
        co_return nullptr;
    }
    try
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.Body.data());
        const Platform::CImage image = Platform::CImage::Decode(std::span(bytes, response.Body.size()));
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(image.Pixels().data());
        // The span counts bytes while Pixels() counts elements of four bytes, so a 2 by 2 image
        // passes 16.
        co_return Platform::CSprite::FromPixels("avatar/" + userId, image.Width(), image.Height(),
                                                std::span(pixels, image.Pixels().size() * 4));
    }
    catch (...)
    {
        Platform::LogCurrentException("The profile picture of a social-network account could not be read");
        co_return nullptr;
    }
}

} // namespace Morvik
