#include "game/sync/HitBuilder.h"

#include "data/net/IHit.h"
#include "game/sync/ServerClient.h"

namespace Morvik
{

void CHitRecordBuilder::BuildAndSend(Platform::CCancellationToken token)
{
    // The client owns the exchange, so it ends with the client and never outlives the transport.
    _client->Send(_record, std::move(token)).OwnedBy(*_client).Forget();
}

Platform::CTask<std::shared_ptr<ServerData::IHit>> CHitRecordBuilder::SendRecord(Platform::CCancellationToken token)
{
    return _client->Send(_record, std::move(token));
}

} // namespace Morvik
