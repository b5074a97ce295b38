#pragma once

#include <memory>
#include <vector>

namespace ServerData
{
class CModifiedUserDataDto;
class IHit;
} // namespace ServerData

namespace Morvik
{

class CUser;

/// Applies to the player model what the server changed in its answers: holdings, offers, purchases, live events, the
/// tester mark and the server's message. Runs on the main thread, after the records' callbacks.
class CServerResponseDataSync final
{
public:
    CServerResponseDataSync() = delete;

    static void SyncHits(const std::vector<std::shared_ptr<ServerData::IHit>>& hits, CUser& user);
    /// Only answers that carry modified data change anything.
    static void SyncHit(const ServerData::IHit& hit, CUser& user);
    static void ProcessModifiedData(CUser& user, const ServerData::CModifiedUserDataDto* data);
};

} // namespace Morvik
