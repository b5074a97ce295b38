#pragma once

#include "data/net/hits/ConnectHits.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/ShopHits.h"
#include "data/store/StoreReceipt.h"
#include "server/HitHandler.h"
#include "server/shop/ShopCatalogue.h"
#include "server/store/AccountStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ShopTests
{

/// The server's hit handler over a store of its own, with a clock the test moves.
class CShopFixture : public ::testing::Test
{
protected:
    static constexpr std::int64_t DayInMs = LocalServer::CHitHandler::DayInMs;
    /// Noon of some day, so that an hour either way stays on it.
    static constexpr std::int64_t Noon = 20000 * DayInMs + DayInMs / 2;

    template <class T>
    std::shared_ptr<T> Answer(const ServerData::IHit& hit)
    {
        return std::dynamic_pointer_cast<T>(_handler.Handle(hit));
    }

    /// Connects a new device and keeps the session's token; the answer's offers come back.
    ServerData::COffersDto Connect(const std::string& deviceId = "device-1")
    {
        ServerData::CConnectRequest hit;
        hit.Auth = ServerData::CAuthDataRequestDto(_uid, deviceId);
        auto answer = Answer<ServerData::CConnectResponse>(hit);
        EXPECT_TRUE(answer && answer->User && answer->User->Offers() && answer->User->Auth());
        _token = answer->User->Auth()->CommunicationToken();
        _uid = answer->AuthData->UserAuthUid();
        _accountId = _store.FindByDeviceId(deviceId)->Id;
        return *answer->User->Offers();
    }

    ServerData::COffersDto DailyReset()
    {
        ServerData::CDailyResetRequest hit;
        hit.CommunicationToken = _token;
        auto answer = Answer<ServerData::CDailyResetResponse>(hit);
        EXPECT_TRUE(answer && answer->NewOffers);
        return answer && answer->NewOffers ? *answer->NewOffers : ServerData::COffersDto();
    }

    /// Whether 145 for the step is answered with its own reply (else an error reply).
    bool BuyStep(const std::string& guid)
    {
        ServerData::CBuyTreasureJourneyItemRequest hit(guid);
        hit.CommunicationToken = _token;
        auto answer = _handler.Handle(hit);
        if (answer->HitId() != static_cast<int>(ServerData::EHit::BuyTreasureJourneyItemResponse))
        {
            EXPECT_TRUE(ServerData::IsErrorHit(answer->HitId())) << answer->HitId();
            return false;
        }
        return true;
    }

    static std::string StepGuid(std::size_t index) { return std::string(LocalServer::TreasureChain().at(index)->Guid); }

    TestSupport::CTempFolder _dir{"shop"};
    LocalServer::CAccountStore _store{_dir.Path() / "server.db"};
    std::int64_t _now = Noon;
    ServerData::CStoreKey _storeKey = ServerData::CStoreKey::MakeRandom();
    LocalServer::CHitHandler _handler{_store, [this] { return _now; }, _storeKey};
    std::string _uid;
    std::string _token;
    std::int64_t _accountId = 0;
};

} // namespace ShopTests
