/*
 * Tests how processed server answers are written into the player: balances, purchases and live
 * events. The first test goes through the bus, where a CServerHitsProcessedSignal carries a list
 * of hits and a CModifiedDataSyncedSignal is expected back. The others call the static SyncHit
 * directly with one hit and a started user. Each test builds its own CPlayerWorld, so no player
 * state passes from one test to the next.
 */
#include "game/player/ServerResponseDataSync.h"

#include "platform/core/Log.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/PingHits.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EValueEntity;

namespace
{

/// Owns the test's subscriptions.
class CSyncScope final : public Platform::CLifetimeOwner
{
};

// Builds a batch response whose one entity is a soft currency balance, so a test can follow the
// sync by a single number.
std::shared_ptr<ServerData::IHit> BatchAnswer(int softCurrency, std::string message = "")
{
    std::vector<std::shared_ptr<ServerData::IOwnedValueEntityDto>> entities{
        std::make_shared<ServerData::CConsumableOwnedValueEntityDto>(EValueEntity::SoftCurrency, softCurrency)};
    return std::make_shared<ServerData::CModifiedDataBatchResponse>(ServerData::CModifiedUserDataDto(
        std::nullopt, false, std::nullopt, std::nullopt, std::move(entities), std::nullopt, std::nullopt, std::move(message), false));
}

TEST(CServerResponseDataSyncTest, OnlyAnswersWithModifiedDataChangeThePlayerAndTheSyncedSignalFollowsOnce)
{
    CPlayerWorld world;
    world.Start();
    int synced = 0;
    // Declared after the world and the counter, so it is destroyed before both. The handler writes
    // to synced by reference and must not outlive it.
    CSyncScope scope;
    world.Bus.Subscribe<CModifiedDataSyncedSignal>(scope, [&](const CModifiedDataSyncedSignal&) { ++synced; });
    // Two hits travel in one signal, yet synced must rise by one: the announcement is made per
    // signal, not per hit.
    world.Bus.Send(CServerHitsProcessedSignal({std::make_shared<ServerData::CPingResponse>(), BatchAnswer(777)}));
    EXPECT_EQ(world.Count(EValueEntity::SoftCurrency), 777);
    EXPECT_EQ(synced, 1);
    // A response made without arguments holds no modified data. The sync is still announced, so
    // synced goes from 1 to 2 while the balance stays.
    world.Bus.Send(CServerHitsProcessedSignal({std::make_shared<ServerData::CModifiedDataBatchResponse>()}));
    EXPECT_EQ(world.Count(EValueEntity::SoftCurrency), 777) << "no modified data changes nothing";
    EXPECT_EQ(synced, 2);
}

TEST(CServerResponseDataSyncTest, TheServersMessageReachesTheErrorLogOnlyWhenThereIsOne)
{
    CPlayerWorld world;
    auto& user = world.Start();
    // ErrorCount is static and may already hold errors from earlier code, so the test compares
    // growth and not the total.
    const int before = Platform::CLog::ErrorCount();
    CServerResponseDataSync::SyncHit(*BatchAnswer(5), user);
    EXPECT_EQ(Platform::CLog::ErrorCount(), before);
    CServerResponseDataSync::SyncHit(*BatchAnswer(5, "account flagged"), user);
    EXPECT_EQ(Platform::CLog::ErrorCount(), before + 1);
}

} // namespace

namespace
{

TEST(CServerResponseDataSyncTest, AnAnswersPurchasesCompleteTheDevicesOwnRecords)
{
    CPlayerWorld world;
    auto& user = world.Start();
    SPurchasesRecord saved;
    // The device's record lacks the token and the time 99 that the server's copy brings. Both
    // share the id "p1", which ties them together.
    saved.Purchases =
        std::vector<SPurchaseRecord>{{ServerData::EInAppPrice{}, "Pack", 0, "offer", "p1", "", {}, ServerData::EStoreId::None}};
    user.Purchases().Setup(&saved);
    EXPECT_FALSE(user.Purchases().GetPurchaseOrDefault("p1")->Validated());
    const std::vector<ServerData::CPurchaseDto> purchases{ServerData::CPurchaseDto(
        ServerData::EInAppPrice{}, "Pack", "token-1", std::nullopt, 99, "offer", "p1", ServerData::EStoreId::None)};
    CServerResponseDataSync::SyncHit(
        ServerData::CModifiedDataBatchResponse(ServerData::CModifiedUserDataDto(std::nullopt, false, std::nullopt, std::nullopt,
                                                                                std::nullopt, purchases, std::nullopt, "", false)),
        user);
    // Fetched again after the sync. The ASSERT below ends the test if it is missing, before the
    // pointer is used.
    const auto purchase = user.Purchases().GetPurchaseOrDefault("p1");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->PurchaseToken(), "token-1");
    EXPECT_EQ(purchase->PurchaseTimeInMs(), 99);
    EXPECT_TRUE(purchase->Validated()) << "the server's copy is its answer";
    EXPECT_TRUE(purchase->IsValid());
}

} // namespace

namespace
{

TEST(CServerResponseDataSyncTest, AnAnswersLiveEventsReachTheModel)
{
    CPlayerWorld world;
    world.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    auto& user = world.Start();
    // The list of events is empty and only the event data names "event-7", so the lookup below
    // must work without a matching CLiveEventDto.
    ServerData::CLiveEventsDto liveEvents(std::vector<ServerData::CLiveEventDto>{},
                                          std::vector<ServerData::CLiveEventDataDto>{{"event-7", std::vector<bool>{true}}},
                                          std::vector<ServerData::CLiveEventDataDto>{}, "event-7");
    CServerResponseDataSync::SyncHit(
        ServerData::CModifiedDataBatchResponse(ServerData::CModifiedUserDataDto(
            std::nullopt, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(liveEvents), "", false)),
        user);
    EXPECT_TRUE(user.LiveEvents().IsInitializedFromServerData());
    const auto data = user.LiveEvents().TryGetEventDataByInstanceId("event-7");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ProgressRewardClaimStates(), std::vector<bool>{true});
}

} // namespace
