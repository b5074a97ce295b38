#pragma once

#include "server/store/AccountStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData
{
class CModifiedDataBatchRequest;
}

namespace LocalServer
{

/// The items a batch is stored as. Each is keyed so that a later batch replaces only what it carries again: holdings,
/// tutorials, purchases, global variables and live events by their id, perks by perk, weapons by id and tier, chapters
/// by chapter and missions by chapter, type and index; a record the batch always sends whole is one item. A purchase
/// without a time is given the server's.
std::vector<CAccountStore::SBatchItem> BatchItemsOf(const ServerData::CModifiedDataBatchRequest& batch, std::int64_t nowInMs);

/// The stored player (its wire text) with the batch items laid over it, in the order given.
std::string MergedUser(const std::string& userJson, const std::vector<CAccountStore::SBatchItem>& items);

/// The live events of the stored player with the batch items laid over them as MergedUser lays them, as the wire
/// text of a player that holds nothing else: what the live-event answer reads, for one parse of the stored player.
std::string MergedLiveEvents(const std::string& userJson, const std::vector<CAccountStore::SBatchItem>& items);

/// The player's wire text with only the purchases of its list that keep marks, in its order.
std::string UserKeepingPurchases(const std::string& userJson, const std::vector<bool>& keep);

} // namespace LocalServer
