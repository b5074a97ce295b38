/*
 * Starts the local server inside the test process and exercises it over loopback sockets, mostly
 * through a real game client stack and, for malformed input, with hand-made frames. The fixture
 * gives the server and its client one cipher setting, and keeps the store key so that it can sign
 * receipts the server will accept. A typical test connects to get a token and a uid, stores a
 * player, sends batches of changes, then connects again with an empty device player to read back
 * what the server merged. The plain tests at the end build servers of their own for the in-game
 * set-up, a full disk and the clock, which is shared by the whole process and so has to be put
 * back to real time.
 */
#include "server/LocalServer.h"

#include "platform/core/DeviceClock.h"
#include "platform/device/DataFolder.h"
#include "data/features/liveevents/LiveEventCalendar.h"
#include "data/net/CipherSetting.h"
#include "data/net/ServerExceptions.h"
#include "data/net/TcpClient.h"
#include "data/net/hits/ConnectHits.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/PingHits.h"
#include "data/net/hits/RefreshTokenHits.h"
#include "data/net/hits/ShopHits.h"
#include "data/net/hits/UserUpdateHits.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/store/StoreReceipt.h"
#include "data/values/store/InAppPrices.h"
#include "server/ClockControl.h"
#include "server/shop/ShopCatalogue.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/data/GameClientStack.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ServerData;

namespace
{

using Bytes = std::vector<std::uint8_t>;

/// The in-process server and a game client talking to it over the loopback address.
class LocalServerTest : public ::testing::Test
{
protected:
    // Order matters here: the options must hold the game's key and the store key before the server
    // is built from them, and the client can be pointed at the server's port only once the server
    // has started.
    void SetUp() override
    {
        LocalServer::SLocalServerOptions options;
        options.DataDir = _dir;
        options.Key = _game.Key;
        // The same key signs the receipts made by Purchase, so the server can verify them.
        options.StoreKey = _storeKey;
        options.RemoteConfigFile = _dir / "remote_config.yaml";
        _server = std::make_unique<LocalServer::CLocalServer>(std::move(options));
        _server->Start();
        _game.ConnectTo(_server->Port());
    }
    // Stops the server while the client and the data folder still exist; both are members and are
    // destroyed after this runs.
    void TearDown() override { _server.reset(); }

    // Puts the hits into a single packet, so a test that passes several also checks that they are
    // handled in order. A reply without hits becomes an empty list, which callers can test by
    // size.
    std::vector<std::shared_ptr<IHit>> Send(std::vector<std::shared_ptr<IHit>> hits)
    {
        auto reply = _game.Client.Send(CRequestPacket(CHitInfoHeader("0.1.0", OrvaneEngine::EPlatform::None), std::move(hits)));
        return reply.Hits().value_or(std::vector<std::shared_ptr<IHit>>{});
    }
    // Gives null both when nothing came back and when the answer is of another type, so comparing
    // the result with null is how the tests check which kind of answer the server chose. The size
    // check does not stop the test, hence the guard against an empty list.
    template <class T>
    std::shared_ptr<T> SendOne(std::shared_ptr<IHit> hit)
    {
        auto replies = Send({std::move(hit)});
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? nullptr : std::dynamic_pointer_cast<T>(replies[0]);
    }

    // Sends no device player, so the server has nothing to compare with its own. An empty uid
    // stands for a game that has not been given one yet.
    std::shared_ptr<CConnectResponse> Connect(const std::string& uid, const std::string& deviceId)
    {
        auto hit = std::make_shared<CConnectRequest>();
        hit->Auth = CAuthDataRequestDto(uid, deviceId);
        return SendOne<CConnectResponse>(hit);
    }

    /// Writes raw bytes on a new connection and says whether the server answered before closing it.
    bool AnswersRaw(const Bytes& bytes)
    {
        auto socket = Platform::CTcpSocket::Connect(Platform::CIpAddress::Loopback(), _server->Port(), std::chrono::seconds(2));
        // The write takes a point in time, not a duration, so the two seconds are added to the
        // socket clock's present time.
        socket->WriteAll(bytes, Platform::CTcpClock::now() + std::chrono::seconds(2));
        try
        {
            // The content of the answer is dropped; that a whole packet arrived is what counts.
            CTcpReader().Read(*socket, CTcpConnectionRules(5));
            return true;
        }
        catch (const CTcpUnexpectedEndOfStreamException&)
        {
            // An orderly close without an answer counts as a refusal. A time-out or other
            // unrelated error is not turned into false, so a server that merely hangs is not
            // mistaken for one that refuses.
            return false;
        }
    }
    // Puts the 8-byte header, holding the body's length and the version, in front of the body: a
    // body of 5 bytes gives a frame of 13. The version can be changed to make a frame that is
    // wrong in that one respect.
    Bytes Framed(const Bytes& body, std::int32_t version = 1)
    {
        Bytes frame(8);
        CPacketHeader(static_cast<std::int32_t>(body.size()), version).SerializeInto(frame);
        frame.insert(frame.end(), body.begin(), body.end());
        return frame;
    }
    // Uses the game's own packer, and so the server's key. Bad text packed this way deciphers
    // correctly and is refused for its content, not for its cipher.
    Bytes Enciphered(const std::string& text)
    {
        return _game.Packer.PackData(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    /// The game's read time-out and waits here; the server is given the client's own cipher setting.
    static TestSupport::SGameClientOptions GameOptions()
    {
        return {.ReadTimeoutInSecs = 5, .Timings = {std::chrono::milliseconds(1000), std::chrono::milliseconds(100)}};
    }

    /// A purchase of the smallest gold pack, its receipt signed by the store.
    CPurchaseDto Purchase(const std::string& id) const
    {
        const auto& gold = LocalServer::ShopCatalogue();
        // The catalogue must contain this entry, since the iterator is dereferenced without a
        // check. Price, product id and guid all come from it, so the receipt and the purchase
        // agree.
        const auto pack = std::ranges::find(gold, std::string_view("GoldPackSmall"), &LocalServer::SCatalogueEntry::AnalyticsId);
        SStoreReceipt receipt{id, CInAppPrices().GetStoreId(pack->Price), 1000, ""};
        // Signing comes last, once the transaction id, product id and time are filled in; a field
        // changed afterwards would no longer match the signature.
        receipt.Signature = _storeKey.Sign(receipt);
        return CPurchaseDto(pack->Price, "gold", StoreReceiptText(receipt), std::nullopt, 0, std::string(pack->Guid), id,
                            EStoreId::Android);
    }

    // Members are built in this order and destroyed in reverse, so the folder outlives the server
    // that keeps its store there. The test framework makes a new fixture for each test, which
    // gives each its own key, folder and accounts.
    CStoreKey _storeKey = CStoreKey::MakeRandom();
    TestSupport::CTempFolder _dir{"server"};
    TestSupport::CGameClientStack _game{GameOptions()};
    std::unique_ptr<LocalServer::CLocalServer> _server;
};

// A player with no progress at all. It serves both as a first save and as the device's side of a
// conflict, where the server's player has more to offer.
CUserDto SomeUser()
{
    return ReadWireText<CUserDto>(R"({"UserInfo":{}})");
}

} // namespace

TEST_F(LocalServerTest, ConnectUserUpdateAndBatchAreAnswered)
{
    auto connected = Connect("", "device-1");
    ASSERT_NE(connected, nullptr);
    ASSERT_TRUE(connected->User && connected->User->Auth() && connected->User->Identification() && connected->User->Offers());
    // The hits below that act for this account carry this token; the uid is what finds the account
    // again on a later connect.
    const std::string token = connected->User->Auth()->CommunicationToken();
    EXPECT_EQ(token.size(), 64u);
    EXPECT_FALSE(connected->User->Identification()->PublicId().empty());
    ASSERT_TRUE(connected->User->LiveEvents() && connected->User->LiveEvents()->EventsDataRecords());
    ASSERT_TRUE(connected->AuthData);
    const std::string uid = connected->AuthData->UserAuthUid();
    EXPECT_FALSE(uid.empty());
    EXPECT_GT(connected->ServerTimeInMs, 0);
    // A day is 86,400,000 ms, so a remainder of 0 puts the refresh exactly on a day boundary of
    // the server's clock. The next check makes it a boundary still to come, not the one that began
    // today.
    EXPECT_EQ(connected->DayRefreshTimeInMs % (24LL * 3600 * 1000), 0);
    EXPECT_GT(connected->DayRefreshTimeInMs, connected->ServerTimeInMs);

    // A batch before any player is stored.
    auto early = std::make_shared<CModifiedDataBatchRequest>();
    early->CommunicationToken = token;
    // The token is valid and the account exists, but it has no player yet. The server must report
    // that as missing data and not as a bad token, because the game can cure it by sending its
    // player, as the update below does.
    EXPECT_NE(SendOne<CUserDataMissingResponse>(early), nullptr);

    auto update = std::make_shared<CUserUpdateRequest>(token, 0, CAuthDataRequestDto(uid, "device-1"), std::nullopt, SomeUser());
    auto updated = SendOne<CUserUpdateResponse>(update);
    ASSERT_NE(updated, nullptr);
    // Storing the player must not replace the token, since the batches that follow still use it.
    EXPECT_EQ(updated->ActiveCommunicationToken, token);

    // One packet of two batches: the second repeats the first purchase and adds one; answers come in order, and each
    // echoes every purchase it carried that the server took, the one it had already included.
    auto batch = std::make_shared<CModifiedDataBatchRequest>();
    batch->CommunicationToken = token;
    batch->Purchases = std::vector<CPurchaseDto>{Purchase("p1")};
    auto again = std::make_shared<CModifiedDataBatchRequest>();
    again->CommunicationToken = token;
    again->Purchases = std::vector<CPurchaseDto>{Purchase("p1"), Purchase("p2")};
    // The ping sits between the two batches so that a hit of another type also has to keep its
    // place: the replies at 0 and 2 belong to the batches, the one at 1 to the ping.
    auto replies = Send({batch, std::make_shared<CPingRequest>(), again});
    ASSERT_EQ(replies.size(), 3u);
    auto first = std::dynamic_pointer_cast<CModifiedDataBatchResponse>(replies[0]);
    auto third = std::dynamic_pointer_cast<CModifiedDataBatchResponse>(replies[2]);
    ASSERT_TRUE(first && third);
    EXPECT_NE(std::dynamic_pointer_cast<CPingResponse>(replies[1]), nullptr);
    ASSERT_TRUE(first->ModifiedData && first->ModifiedData->Purchases());
    ASSERT_EQ(first->ModifiedData->Purchases()->size(), 1u);
    // The purchase time comes back filled in; the receipt was signed with a time of 1000.
    EXPECT_GT((*first->ModifiedData->Purchases())[0].PurchaseTimeInMs(), 0);
    ASSERT_EQ(third->ModifiedData->Purchases()->size(), 2u);
    EXPECT_EQ((*third->ModifiedData->Purchases())[0].PurchaseId(), "p1");
    EXPECT_EQ((*third->ModifiedData->Purchases())[1].PurchaseId(), "p2");
    // The list must be present yet empty, since this batch changed no entities.
    EXPECT_TRUE(third->ModifiedData->Entities()->empty());

    // The uid it was given finds the same account, and so does the device with a uid the server never gave.
    auto back = Connect(uid, "other-device");
    ASSERT_NE(back, nullptr);
    // The public id tells whether two connects reached the same account, whichever uid or device
    // was used to find it.
    EXPECT_EQ(back->User->Identification()->PublicId(), connected->User->Identification()->PublicId());
    auto byDevice = Connect("forged-uid", "device-1");
    ASSERT_NE(byDevice, nullptr);
    EXPECT_EQ(byDevice->User->Identification()->PublicId(), connected->User->Identification()->PublicId());
    // The account is found through the device, and the server answers with a uid of its own
    // instead of adopting the one it was sent.
    EXPECT_NE(byDevice->AuthData->UserAuthUid(), "forged-uid");
}

TEST_F(LocalServerTest, PartUpgradesOfBatchesReachTheServersPlayer)
{
    auto connected = Connect("", "device-w");
    ASSERT_NE(connected, nullptr);
    const std::string token = connected->User->Auth()->CommunicationToken();
    const std::string uid = connected->AuthData->UserAuthUid();
    // Builds the weapons part of a player or a batch: the weapons listed, no entries in the second
    // list, and the weapon and tier that are equipped.
    auto weaponsOf = [](std::vector<CWeaponDto> weapons, EWeaponId equipped, int equippedTier)
    { return CWeaponsDto(std::move(weapons), std::vector<EWeaponId>{}, equipped, equippedTier); };
    // The barrel's level is what the test follows; the last number of the part stays at 5
    // throughout.
    auto kar98 = [](int tier, int barrelLevel)
    { return CWeaponDto(EWeaponId::Kar98, tier, std::vector<CWeaponPartDto>{{EWeaponPartType::Barrel, barrelLevel, 5}}); };

    // One tutorial done and the first rifle unupgraded.
    auto stored = ReadWireText<CUserDto>(
        R"({"UserInfo":{},"Progress":{"CompletedTutorials":[{"TutorialType":1}]},"Weapons":)" +
        WriteWireText(weaponsOf({kar98(1, 1), CWeaponDto(EWeaponId::Hero_M101, 2, std::vector<CWeaponPartDto>{})}, EWeaponId::Kar98, 1)) +
        "}");
    ASSERT_NE(SendOne<CUserUpdateResponse>(
                  std::make_shared<CUserUpdateRequest>(token, 0, CAuthDataRequestDto(uid, "device-w"), std::nullopt, stored)),
              nullptr);

    // Two batches: the barrel upgraded twice, then a rifle of the next tier bought and equipped, which the second batch
    // alone carries.
    auto upgraded = std::make_shared<CModifiedDataBatchRequest>();
    upgraded->CommunicationToken = token;
    // Lists the tier 1 rifle alone, although the player owns another weapon. A batch holds
    // changes, so a weapon it leaves out must not be removed.
    upgraded->Weapons = weaponsOf({kar98(1, 3)}, EWeaponId::Kar98, 1);
    auto bought = std::make_shared<CModifiedDataBatchRequest>();
    bought->CommunicationToken = token;
    // The same weapon id at tier 2 is a separate entry, not a new state of tier 1. If the server
    // matched by id alone, the tier 1 rifle and its barrel level would be lost.
    bought->Weapons = weaponsOf({kar98(2, 1)}, EWeaponId::Kar98, 2);
    ASSERT_EQ(Send({upgraded, bought}).size(), 2u);

    // A device without the progress is offered the server's player, which reads it back.
    auto hit = std::make_shared<CConnectRequest>();
    hit->Auth = CAuthDataRequestDto(uid, "device-w");
    // The empty player is what brings about the conflict, and the conflict answer is how the test
    // gets to see the server's copy.
    hit->DeviceUser = SomeUser();
    auto answer = SendOne<CConnectResponse>(hit);
    ASSERT_TRUE(answer && answer->ConflictUser && answer->ConflictUser->Weapons());
    const CWeaponsDto& weapons = *answer->ConflictUser->Weapons();
    EXPECT_EQ(weapons.EquippedWeaponId(), EWeaponId::Kar98);
    EXPECT_EQ(weapons.EquippedWeaponTier(), 2);
    std::vector<std::string> owned;
    // A missing list is treated as empty. The loop keeps the temporary list alive until it ends,
    // so the references to its elements stay valid.
    for (const auto& weapon : weapons.WeaponsDto().value_or(std::vector<CWeaponDto>{}))
    {
        std::string text = std::to_string(static_cast<int>(weapon.Id())) + "/" + std::to_string(weapon.Tier());
        for (const auto& part : weapon.PartsDto().value_or(std::vector<CWeaponPartDto>{}))
        {
            text += " " + std::to_string(static_cast<int>(part.Type())) + ":" + std::to_string(part.Level());
        }
        owned.push_back(text);
    }
    // Each text is id/tier followed by type:level for each part. "2/1 2:3" is the tier 1 rifle
    // with its barrel raised from 1 to 3, "10/2" the untouched weapon without parts, and "2/2 2:1"
    // the tier 2 rifle, added at the end. The order is part of the check.
    EXPECT_EQ(owned, (std::vector<std::string>{"2/1 2:3", "10/2", "2/2 2:1"}));
}

TEST_F(LocalServerTest, EveryBatchFieldReachesTheServersPlayer)
{
    auto connected = Connect("", "device-m");
    ASSERT_NE(connected, nullptr);
    const std::string token = connected->User->Auth()->CommunicationToken();
    const std::string uid = connected->AuthData->UserAuthUid();

    // One tutorial done and the first normal mission of the first chapter complete.
    auto stored = ReadWireText<CUserDto>(
        R"({"UserInfo":{},"Progress":{"CompletedTutorials":[{"TutorialType":1}]},"PlayModes":{"CampaignDto":{"Id":1,"Chapters":[)"
        R"({"Core":{"Id":1,"IsUnlocked":true},"ActiveNormalMissions":[{"Type":1,"Index":0,"IsComplete":true}]}]}}})");
    ASSERT_NE(SendOne<CUserUpdateResponse>(
                  std::make_shared<CUserUpdateRequest>(token, 0, CAuthDataRequestDto(uid, "device-m"), std::nullopt, stored)),
              nullptr);

    // Each batch carries only what changed since the one before: the first perk and variable, the next chapter unlocked
    // with its first boss beaten; then another perk, the variable again, the next normal mission, the league, the
    // play styles and a live event.
    auto first = std::make_shared<CModifiedDataBatchRequest>();
    first->CommunicationToken = token;
    first->Perks = CPerksDto(std::vector<CPerkDto>{{EPerkId::Silencer, 100.0, 5.0f}});
    first->GlobalVariables = std::vector<CGlobalVariableDto>{{EGlobalVariable::RateUsGranted, "", 1, 0}};
    // Chapter 2 is not in the stored player, so the server has to create it from this entry. The 4
    // comes back below as the chapter's mission count.
    first->CampaignChapters = std::vector<CCampaignChapterCoreDto>{{EChapterId::Chapter2, true, false, 4}};
    first->CampaignMissions = std::vector<CMissionWithChapterDto>{{EChapterId::Chapter2, CMissionDto(EMissionType::Bosses, 0, true)}};
    first->FreeOffer = CFreeOfferDto(1234, true, false);
    auto second = std::make_shared<CModifiedDataBatchRequest>();
    second->CommunicationToken = token;
    second->Perks = CPerksDto(std::vector<CPerkDto>{{EPerkId::ThermalVision, 200.0, 10.0f}});
    // The first variable was sent as 1 in the first batch and is now 2, so it must be overwritten
    // in place, while the second variable is new and must be appended.
    second->GlobalVariables =
        std::vector<CGlobalVariableDto>{{EGlobalVariable::RateUsGranted, "", 2, 0}, {EGlobalVariable::HeadshotEventVisited, "", 1, 0}};
    second->CampaignMissions = std::vector<CMissionWithChapterDto>{{EChapterId::Chapter1, CMissionDto(EMissionType::Normal, 1, true)}};
    second->LeagueUser = CLeagueUserDto(ELeagueRankId::Silver, 40, 12);
    second->PlayStyles = CPlayStylesDto(std::vector<CPlayStyleCounterDto>{{EPlayStyleId::Ghost, 3}});
    // Takes the first event the calendar serves at this moment, so the id names a real instance
    // whatever day the test runs. At least one event must be on, or there is no first element.
    const std::string instance = CLiveEventExtensions::GetInstanceId(CLiveEventCalendar::ServedAt(Platform::CDeviceClock::UnixMs())[0]);
    second->LiveEvents = std::vector<CLiveEventDataDto>{{instance, std::vector<bool>{true, false}}};
    second->ActiveEventInstanceId = instance;
    second->Purchases = std::vector<CPurchaseDto>{Purchase("p1")};
    // Both batches travel in one packet and must be applied in order, since the second changes
    // values set by the first.
    ASSERT_EQ(Send({first, second}).size(), 2u);

    // A device whose save was deleted is offered the server's player, with all of it.
    auto hit = std::make_shared<CConnectRequest>();
    hit->Auth = CAuthDataRequestDto(uid, "device-m");
    hit->DeviceUser = SomeUser();
    auto answer = SendOne<CConnectResponse>(hit);
    ASSERT_TRUE(answer && answer->ConflictUser);
    const CUserDto& user = *answer->ConflictUser;

    ASSERT_TRUE(user.Perks() && user.Perks()->PerksDto());
    std::vector<std::pair<EPerkId, double>> perks;
    for (const auto& perk : *user.Perks()->PerksDto())
    {
        perks.emplace_back(perk.PerkId(), perk.ActiveUntilTime());
    }
    // The second batch named just one perk, so finding both shows that perks are merged by id and
    // the list is not replaced.
    EXPECT_EQ(perks, (std::vector<std::pair<EPerkId, double>>{{EPerkId::Silencer, 100.0}, {EPerkId::ThermalVision, 200.0}}));

    ASSERT_TRUE(user.GlobalVariables() && user.GlobalVariables()->GlobalVariables());
    std::vector<std::pair<EGlobalVariable, int>> variables;
    for (const auto& variable : *user.GlobalVariables()->GlobalVariables())
    {
        variables.emplace_back(variable.Id(), variable.IntValue());
    }
    // The overwritten variable keeps its first place and shows 2, not 1; the new one follows it.
    EXPECT_EQ(variables, (std::vector<std::pair<EGlobalVariable, int>>{{EGlobalVariable::RateUsGranted, 2},
                                                                       {EGlobalVariable::HeadshotEventVisited, 1}}));

    ASSERT_TRUE(user.PlayModes() && user.PlayModes()->CampaignDto() && user.PlayModes()->CampaignDto()->Chapters());
    const auto& chapters = *user.PlayModes()->CampaignDto()->Chapters();
    // One chapter comes from the stored player and the other from the first batch.
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].ChapterId(), EChapterId::Chapter1);
    // The stored mission at index 0 and the one from the second batch at index 1 make two.
    EXPECT_EQ(chapters[0].ActiveNormalMissions().value_or(std::vector<CMissionDto>{}).size(), 2u);
    EXPECT_EQ(chapters[1].ChapterId(), EChapterId::Chapter2);
    EXPECT_TRUE(chapters[1].Unlocked());
    EXPECT_EQ(chapters[1].CampaignMissionCount(), 4);
    // The boss mission must go into the list for its own type, so the normal list of this chapter
    // stays empty.
    EXPECT_TRUE(chapters[1].ActiveNormalMissions().value_or(std::vector<CMissionDto>{}).empty());
    ASSERT_EQ(chapters[1].ActiveBossesMissions().value_or(std::vector<CMissionDto>{}).size(), 1u);
    EXPECT_TRUE((*chapters[1].ActiveBossesMissions())[0].IsComplete());

    // The free offer came with the first batch and the purchase with the second, yet both live in
    // the same part of the player. Neither may wipe out the other.
    ASSERT_TRUE(user.Purchases() && user.Purchases()->FreeOffer() && user.Purchases()->UserPurchases());
    EXPECT_EQ(user.Purchases()->FreeOffer()->LastClaimTime(), 1234);
    ASSERT_EQ(user.Purchases()->UserPurchases()->size(), 1u);
    EXPECT_EQ((*user.Purchases()->UserPurchases())[0].PurchaseId(), "p1");
    ASSERT_TRUE(user.LeagueUser());
    EXPECT_EQ(user.LeagueUser()->RankId(), ELeagueRankId::Silver);
    EXPECT_EQ(user.LeagueUser()->CountHeadshots(), 12);
    ASSERT_TRUE(user.PlayStyles() && user.PlayStyles()->CountersDto() && user.PlayStyles()->CountersDto()->size() == 1u);
    EXPECT_EQ((*user.PlayStyles()->CountersDto())[0].Counter(), 3);
    // The event's record and the id of the active event were sent as separate fields of the batch,
    // so each is checked on its own.
    ASSERT_TRUE(user.LiveEvents() && user.LiveEvents()->EventsDataRecords() && user.LiveEvents()->EventsDataRecords()->size() == 1u);
    EXPECT_EQ((*user.LiveEvents()->EventsDataRecords())[0].EventInstanceId(), instance);
    EXPECT_EQ(user.LiveEvents()->ActiveEventInstanceId(), instance);
}

TEST_F(LocalServerTest, TokensReachOnlyTheirOwnAccount)
{
    auto one = Connect("", "device-a");
    auto two = Connect("", "device-b");
    ASSERT_TRUE(one && two);
    const std::string tokenOne = one->User->Auth()->CommunicationToken();
    EXPECT_NE(tokenOne, two->User->Auth()->CommunicationToken());

    // Both halves are genuine but belong to different accounts. The token alone must not be enough
    // to act for the uid named beside it.
    auto wrongOwner = std::make_shared<CRefreshTokenRequest>();
    wrongOwner->UserAuthUid = two->AuthData->UserAuthUid();
    wrongOwner->CommunicationToken = tokenOne;
    EXPECT_NE(SendOne<CInvalidCommunicationTokenResponse>(wrongOwner), nullptr);

    auto unknown = std::make_shared<CModifiedDataBatchRequest>();
    unknown->CommunicationToken = "not-a-token";
    EXPECT_NE(SendOne<CInvalidCommunicationTokenResponse>(unknown), nullptr);

    // The matching pair is tried last, after the mismatched one was refused, so it also shows that
    // a refusal does not cancel the owner's token.
    auto refresh = std::make_shared<CRefreshTokenRequest>();
    refresh->UserAuthUid = one->AuthData->UserAuthUid();
    refresh->CommunicationToken = tokenOne;
    EXPECT_NE(SendOne<CRefreshTokenResponse>(refresh), nullptr);
}

TEST_F(LocalServerTest, BadInputIsRefusedWithoutDisturbingOthers)
{
    // A slow peer holds its own connection only.
    auto slow = Platform::CTcpSocket::Connect(Platform::CIpAddress::Loopback(), _server->Port(), std::chrono::seconds(2));
    // Three bytes are less than the 8-byte header, so the server is left waiting for the rest. The
    // socket stays open to the end of the test, and everything between has to work in spite of it.
    slow->WriteAll(Bytes{1, 0, 0}, Platform::CTcpClock::now() + std::chrono::seconds(1));

    // Gives 300 arrays opened inside one another and none closed.
    std::string deep(300, '[');
    struct SCase
    {
        const char* Name;
        Bytes Sent;
    };
    // The cases fail at successive stages: the header, the cipher, the JSON text, then the hit's
    // type. Each is correct up to the stage it aims at, so an earlier check cannot refuse it
    // first.
    const std::vector<SCase> cases = {
        {"wrong version", Framed(Enciphered("{}"), 2)},
        {"oversized length",
         [&]
         {
             // Announces 3,145,728 bytes and sends none of them. The refusal has to come from the
             // header alone, because a server that waited for the body would not close the
             // connection in time.
             Bytes frame(8);
             CPacketHeader(3 * 1024 * 1024, 1).SerializeInto(frame);
             return frame;
         }()},
        {"negative length",
         [&]
         {
             // A length below zero is also sent without a body, so it must be turned down before
             // it is used as a size.
             Bytes frame(8);
             CPacketHeader(-1, 1).SerializeInto(frame);
             return frame;
         }()},
        {"garbage cipher text", Framed(Bytes{1, 2, 3, 4, 5})},
        {"malformed JSON", Framed(Enciphered("{\"Hits\":[{\"$type\""))},
        {"deep JSON", Framed(Enciphered(deep))},
        {"unknown $type", Framed(Enciphered(R"({"Hits":[{"$type":"ServerData.CNoSuchHit, OrvaneGames.QVN.ServerData"}]})"))},
    };
    for (const auto& item : cases)
    {
        // Each case opens its own connection, and the name shows which one was answered when it
        // should not have been.
        EXPECT_FALSE(AnswersRaw(item.Sent)) << item.Name;
    }
    // A cut-off frame: the peer goes away mid-body.
    {
        auto cut = Platform::CTcpSocket::Connect(Platform::CIpAddress::Loopback(), _server->Port(), std::chrono::seconds(2));
        const Bytes whole = Framed(Enciphered("{}"));
        // Ten bytes are the whole header and the first 2 bytes of the body, so the server knows
        // how much to expect when the peer leaves.
        cut->WriteAll(std::span(whole).first(10), Platform::CTcpClock::now() + std::chrono::seconds(1));
        cut->Close();
    }
    // Meanwhile others are served.
    auto replies = Send({std::make_shared<CPingRequest>()});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->HitId(), 134);
    // Closed only now, so the ping above was answered while the slow peer was still connected.
    slow->Close();
}

TEST_F(LocalServerTest, AGameUnderAnotherCipherSettingIsToldWhyOnBothSidesOnce)
{
    // The game's data folder made a cipher.json of its own: neither side can read the other.
    TestSupport::CLogCapture errors;
    auto options = GameOptions();
    options.Key = CCipherSetting::MakeRandom();
    TestSupport::CGameClientStack other(_server->Port(), options);
    // Two sends are needed to tell "once" from "once per attempt": the client must throw both
    // times, while the log may mention the file a single time.
    for (int send = 0; send < 2; ++send)
    {
        EXPECT_THROW((void)other.Client.Send(CRequestPacket(CHitInfoHeader("0.1.0", OrvaneEngine::EPlatform::None),
                                                            std::vector<std::shared_ptr<IHit>>{std::make_shared<CPingRequest>()})),
                     CCipherMismatchException);
    }
    EXPECT_EQ(errors.Count("cipher.json"), 1) << "the server says why once";
    // The game under the server's own setting is still served.
    EXPECT_EQ(Send({std::make_shared<CPingRequest>()}).size(), 1u);
}

TEST_F(LocalServerTest, HitsNotServedYetAnswerInternalError)
{
    auto connected = Connect("", "device-x");
    ASSERT_NE(connected, nullptr);
    // Read from wire text, so the type name in it selects the class, just as it does for a packet
    // that arrives.
    auto offers = ReadWireText<std::shared_ptr<IHit>>(
        R"({"$type":"ServerData.CDuelStartRequest, OrvaneGames.QVN.ServerData","HitType":141,"CommunicationToken":"x"})");
    // The game still gets an answer it can read, where a type name that is not known at all has
    // its connection closed without one.
    EXPECT_EQ(Send({offers})[0]->HitId(), 3);
}

TEST_F(LocalServerTest, TheShopAndATreasureStepAreAnsweredOverTheWire)
{
    auto connected = Connect("", "device-s");
    ASSERT_TRUE(connected && connected->User && connected->User->Offers() && connected->User->Offers()->TreasureJourneyOffers());
    const auto& chain = *connected->User->Offers()->TreasureJourneyOffers()->Offers();
    ASSERT_FALSE(chain.empty());
    const std::string token = connected->User->Auth()->CommunicationToken();

    // Buys the first step of the chain offered at connect. The reset travels behind it in the same
    // packet, so its offers are made up after the purchase.
    auto step = std::make_shared<CBuyTreasureJourneyItemRequest>(chain[0].OfferGuid());
    step->CommunicationToken = token;
    auto reset = std::make_shared<CDailyResetRequest>();
    reset->CommunicationToken = token;
    auto replies = Send({step, reset});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<CBuyTreasureJourneyItemResponse>(replies[0]), nullptr);
    auto offers = std::dynamic_pointer_cast<CDailyResetResponse>(replies[1]);
    ASSERT_TRUE(offers && offers->NewOffers && offers->NewOffers->TreasureJourneyOffers());
    // The reset must offer as many items as the connect did, and the step just taken must still be
    // marked as bought.
    EXPECT_EQ(offers->NewOffers->Offers()->size(), connected->User->Offers()->Offers()->size());
    EXPECT_TRUE((*offers->NewOffers->TreasureJourneyOffers()->Offers())[0].IsPurchased());
}

// The server a game runs in its own process keeps its store inside the game's data folder, speaks under the cipher
// setting the game then reads from that folder, checks receipts under the folder's store key, and says where it listens.
TEST(LocalServerInGameProcess, TakesTheGamesDataFolderAndSaysWhereItListens)
{
    const TestSupport::CTempFolder folder("in-game-server");
    // Options made this way take the keys from the folder itself, unlike the fixture, which passes
    // its keys in.
    LocalServer::CLocalServer server(LocalServer::SLocalServerOptions::InGameProcess(folder, false, folder / "remote_config.yaml"));
    server.Start();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "server"));
    EXPECT_TRUE(std::filesystem::exists(folder / "server" / "server.db"));
    // The game's address is bare host and port, while the HTTP one carries its scheme; both use
    // the ports the server really got.
    EXPECT_EQ(server.GameAddress(), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(server.HttpBaseUrl(), "http://127.0.0.1:" + std::to_string(server.HttpPort()));

    // The setting is loaded after the server has taken its own from the same folder. The ping can
    // be read only if both ended up with the same key.
    TestSupport::CGameClientStack game(server.Port(), {.Key = CCipherSetting::LoadOrCreate(folder, true)});
    const auto reply = game.Client.Send(CRequestPacket(CHitInfoHeader("0.1.0", OrvaneEngine::EPlatform::None),
                                                       std::vector<std::shared_ptr<IHit>>{std::make_shared<CPingRequest>()}));
    ASSERT_TRUE(reply.Hits());
    ASSERT_EQ(reply.Hits()->size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<CPingResponse>(reply.Hits()->front()), nullptr) << "the game's own cipher setting";

    SStoreReceipt receipt{.TransactionId = "t1", .ProductId = "gold_1", .PurchaseTimeInMs = 1};
    receipt.Signature = CStoreKey::LoadOrCreate(folder).Sign(receipt);
    // Builds a second set of options from the same folder. The receipt verifies only if the key
    // was kept there and read back, not made anew by each call.
    EXPECT_TRUE(LocalServer::SLocalServerOptions::InGameProcess(folder, true, {}).StoreKey->Verifies(receipt))
        << "the store's receipts verify under the key the server takes";
}

// A disk that fills under the server's store must reach the program as the data folder's fault, which it names in one
// line, not as a store error that the start-up does not expect.
TEST(LocalServerStore, AFullDiskIsReportedAsTheDataFoldersFault)
{
    const TestSupport::CTempFolder dir("store-full");
    // Every write to this device fails for want of room, as a full disk's do.
    std::filesystem::create_symlink("/dev/full", dir / "server.db");
    LocalServer::SLocalServerOptions options;
    options.DataDir = dir;
    options.RemoteConfigFile = dir / "remote_config.yaml";
    // Built outside the try block, so the error has to come from starting the server and not from
    // constructing it.
    LocalServer::CLocalServer server(options);
    try
    {
        server.Start();
        ADD_FAILURE() << "the store opened on a full disk";
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        EXPECT_EQ(error.code(), std::errc::no_space_on_device);
        // The store names the file the link leads to.
        EXPECT_EQ(Platform::CDataFolder::DescribeError(error),
                  "cannot use the data folder: the disk of /dev/full is full; free some space or choose another folder with --data-dir");
    }
}

// A scripted run of the game sets the clock of a server that lets clients set it; a server that keeps its own clock
// says so, and a server gone away gives no answer.
TEST(LocalServerClock, AClientSetsTheClockOnlyOfAServerThatLetsIt)
{
    // Milliseconds since the Unix epoch, the unit in which the device clock is read below.
    constexpr std::int64_t Instant = 1'780'000'000'000;
    for (const bool lets : {true, false})
    {
        SCOPED_TRACE(lets ? "a server that lets clients set its clock" : "a server on its own clock");
        const TestSupport::CTempFolder dir("server-clock");
        LocalServer::SLocalServerOptions options;
        options.DataDir = dir;
        options.RemoteConfigFile = dir / "remote_config.yaml";
        options.ClockSetByClients = lets;
        LocalServer::CLocalServer server(options);
        server.Start();
        // The clock belongs to the process, not to the server. Without this, the time set in the
        // first round would still be in force in the second, and the check that the clock is not
        // stepped would fail.
        Platform::CDeviceClock::UseRealTime();
        const auto loopback = Platform::CIpAddress::Loopback();
        // The results are HTTP statuses: 200 when the clock was set, 404 from a server that does
        // not offer this to clients.
        EXPECT_EQ(LocalServer::SetServerClock(loopback, server.HttpPort(), Instant, std::chrono::seconds(2)), lets ? 200 : 404);
        EXPECT_EQ(Platform::CDeviceClock::IsStepped(), lets);
        if (lets)
        {
            // The match is exact, so a clock that has been set stands still and does not run on
            // from the new time.
            EXPECT_EQ(Platform::CDeviceClock::UnixMs(), Instant);
            // A time that is no instant is refused, and the clock stays where it was.
            EXPECT_EQ(LocalServer::SetServerClock(loopback, server.HttpPort(), 0, std::chrono::seconds(2)), 400);
            EXPECT_EQ(Platform::CDeviceClock::UnixMs(), Instant);
        }
        // The port is kept before the server stops, so that the last call goes to the address
        // where it used to listen.
        const int port = server.HttpPort();
        server.Stop();
        // Here 0 is no HTTP status; it means that nobody answered.
        EXPECT_EQ(LocalServer::SetServerClock(loopback, port, Instant, std::chrono::seconds(2)), 0);
    }
    // Leaves the process on real time for the tests that run after this one.
    Platform::CDeviceClock::UseRealTime();
}
