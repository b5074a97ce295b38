#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CSprite;
}

namespace Morvik
{

class CFacebookAvatarProvider;

/// Keeps the social-network pictures of accounts for the rest of the run: each account is downloaded by at most
/// one request at a time, a picture once got is never fetched again, and a failed download is tried again on the
/// next request.
class CFacebookAvatarGateway final : public Platform::CLifetimeOwner
{
public:
    /// One account's picture and whether its download runs.
    struct CRunningRequest
    {
        std::shared_ptr<const Platform::CSprite> Sprite;
        bool IsRunning = false;
        std::string FacebookId;
    };

    explicit CFacebookAvatarGateway(CFacebookAvatarProvider& provider) : _provider(provider) {}

    /// Starts the downloads of the accounts not held yet and returns at once; empty ids are skipped.
    void PreloadAvatars(const std::vector<std::string>& facebookIds, Platform::CCancellationToken token);
    /// The account's picture, waiting for a running download; null for an empty id or a failed download.
    Platform::CTask<std::shared_ptr<const Platform::CSprite>> GetSpriteOrDefault(std::string facebookId,
                                                                                 Platform::CCancellationToken token);

    const CRunningRequest* FindRequest(const std::string& facebookId) const;

private:
    std::shared_ptr<CRunningRequest> GetOrCreateRequest(const std::string& facebookId, const Platform::CCancellationToken& token);
    Platform::CTask<> Activate(std::shared_ptr<CRunningRequest> request, Platform::CCancellationToken token);

    CFacebookAvatarProvider& _provider;
    Platform::COrderedMap<std::string, std::shared_ptr<CRunningRequest>> _runningRequests;
};

} // namespace Morvik
