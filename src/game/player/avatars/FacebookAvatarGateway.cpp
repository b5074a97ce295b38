/*
 * Fetches profile pictures through the provider and keeps one request record per id, so concurrent
 * callers share a single fetch and later ones reuse its sprite. Preloading and reading both go
 * through GetOrCreateRequest, which starts a fetch only where none is running and no sprite is
 * held.
 */
#include "game/player/avatars/FacebookAvatarGateway.h"

#include "platform/core/Log.h"
#include "platform/ui/graphics/Sprite.h"
#include "game/player/avatars/FacebookAvatarProvider.h"

namespace Morvik
{

void CFacebookAvatarGateway::PreloadAvatars(const std::vector<std::string>& facebookIds, Platform::CCancellationToken token)
{
    for (const std::string& id : facebookIds)
    {
        if (!id.empty())
        {
            GetOrCreateRequest(id, token);
        }
    }
}

Platform::CTask<std::shared_ptr<const Platform::CSprite>> CFacebookAvatarGateway::GetSpriteOrDefault(std::string facebookId,
                                                                                                     Platform::CCancellationToken token)
{
    if (facebookId.empty())
    {
        co_return nullptr;
    }
    // The shared pointer keeps the record alive in this coroutine across the wait.
    const std::shared_ptr<CRunningRequest> request = GetOrCreateRequest(facebookId, token);
    if (request->IsRunning)
    {
        // Cancellation also ends the wait, so a caller can leave while the fetch goes on for
        // others; the check below then turns it into an exception.
        co_await Platform::Until([request, token] { return !request->IsRunning || token.IsCancellationRequested(); });
        token.ThrowIfCancellationRequested();
    }
    co_return request->Sprite;
}

const CFacebookAvatarGateway::CRunningRequest* CFacebookAvatarGateway::FindRequest(const std::string& facebookId) const
{
    const auto* request = _runningRequests.Find(facebookId);
    return request ? request->get() : nullptr;
}

std::shared_ptr<CFacebookAvatarGateway::CRunningRequest>
CFacebookAvatarGateway::GetOrCreateRequest(const std::string& facebookId, const Platform::CCancellationToken& token)
{
    auto* found = _runningRequests.Find(facebookId);
    std::shared_ptr<CRunningRequest> request = found ? *found : nullptr;
    if (!request)
    {
        request = std::make_shared<CRunningRequest>();
        request->FacebookId = facebookId;
        _runningRequests.Insert(facebookId, request);
    }
    // Called for known records too: one whose earlier fetch ended without a sprite is tried again,
    // while a loaded or running one returns at once.
    Activate(request, token).Forget();
    return request;
}

Platform::CTask<> CFacebookAvatarGateway::Activate(std::shared_ptr<CRunningRequest> request, Platform::CCancellationToken token)
{
    if (request->Sprite || request->IsRunning)
    {
        co_return;
    }
    request->IsRunning = true;
    // The guard clears the flag on success, failure and cancellation alike; if it stayed set,
    // waiting callers would not wake and the id could not be fetched again.
    Platform::CScopeGuard done([request] { request->IsRunning = false; });
    try
    {
        request->Sprite = co_await _provider.GetUserSpriteOrDefault(request->FacebookId, token);
    }
    catch (const Platform::CTaskCancelled&)
    {
        throw;
    }
    catch (...)
    {
        // The failure ends here, so the sprite stays null and waiting callers receive null as the
        // default.
        Platform::LogCurrentException("Fetching a social-network profile picture failed");
    }
}

} // namespace Morvik
