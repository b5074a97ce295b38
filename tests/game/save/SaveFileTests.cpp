/*
 * Tests saving and loading against real files: the round trip of a played player, the enciphered
 * format, unreadable and old saves, failing disks, a killed process and overlapping writes. The
 * fixture's temporary folder is the state that ties the steps together: one world plays and writes
 * save.json there, and the same or a second world on that folder loads it. Writes run beside the
 * caller, so a test waits for them before it looks at the files. Failures are observed through the
 * log and through tooltip signals caught on the world's bus. The last test needs no files and
 * feeds JSON straight to the save's parser.
 */
#include "platform/core/Log.h"
#include "platform/core/tasks/Task.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/services/PlayerPrefs.h"
#include "data/records/features/AdsWatcherDataDto.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/user/EAvatarIcon.h"
#include "data/records/user/IdentificationDto.h"
#include "data/records/user/SpendInfoDto.h"
#include "data/records/user/UserInfoDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/BonusValue.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/Duel.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/save/SaveLoadResult.h"
#include "game/save/SavedGameData.h"
#include "support/LogCapture.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <mutex>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    // A file that cannot be read gives an empty vector, just as an empty file does, so tests that
    // care whether a file is there ask the file system.
    return Platform::ReadFileBytes(path).value_or(std::vector<std::uint8_t>());
}

/// Plays with no file growing past a few bytes: every write of a save or of the preferences fails as on a full disk.
template <class F>
void WithFullDisk(F&& play)
{
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call returns an error instead, and that error is what the saver
    // has to handle.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // The copy keeps the hard limit and lowers the soft one alone. A process without privileges
    // may raise its soft limit again up to the hard one, but could not win back a lowered hard
    // limit.
    rlimit small = previous;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole process, background threads included, and just while this call
    // runs. The callback must therefore wait for the writes it starts, as Frame does; one that
    // began after the return would succeed and the test would see no failure.
    play();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Put back after the limit is lifted, so that no write can meet the default action while the
    // limit is still small.
    std::signal(SIGXFSZ, previousHandler);
}

class CSaveFileTest : public ::testing::Test
{
protected:
    std::filesystem::path SavePath() const { return Folder / "save.json"; }

    /// A frame of the saver's, and the write it started.
    static void Frame(CPlayerWorld& world)
    {
        // The tick may start a write that runs beside the test. Waiting for it here lets the
        // caller compare files, and keeps the write inside the limit when the frame is played
        // under WithFullDisk.
        world.Get<CAutoSaver>().Tick();
        world.Get<CSaveGameHandler>().WaitForWrite();
    }
    /// The player gains some cash, which asks for a save.
    static void Change(CPlayerWorld& world, int gold)
    {
        world.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", {CConsumableValueEntity::SoftCurrency(gold)}));
        world.Bus.Send(CLocalSaveRequestedSignal());
    }

    /// Opens every feature early, as the same remote configuration does for both runs of a player.
    static void Configure(CPlayerWorld& world)
    {
        for (const auto key :
             {ERemoteConfigKey::ContractsUnlockLevel, ERemoteConfigKey::LeagueUnlockLevel, ERemoteConfigKey::SideJobUnlockLevel,
              ERemoteConfigKey::ChestRoomUnlockLevel, ERemoteConfigKey::DioramaUnlockLevel})
        {
            // Needed before Start in both runs: the round trip compares the two players' whole
            // states, so they must be configured alike.
            world.Remote.Overrides[key] = "1";
        }
        world.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        world.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "1";
    }

    /// Plays with every sub-model, so the save has something in each part.
    static void Play(CPlayerWorld& world, CUser& user)
    {
        const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
        world.Connect(now);
        // Past the ten missions of the headshot event and the fourteen of the daily calendar.
        CCampaign& campaign = user.PlayModes().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, 16);
        world.Bus.Send(CGameModeLoadedSignal());
        world.Get<CHeadshotManiaEventHandler>().Tick(CHeadshotManiaEventHandler::EventRefreshRateInFrames);
        world.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(7));
        world.Bus.ProcessTask(CAddContractProgressRequest(EContractId::GetXHeadshots, 3));
        world.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::Stars(9)));
        world.Bus.Send(CChestRoomKeyDroneDownedSignal());
        world.Bus.Send(CChestRoomKeyDroneDownedSignal());
        world.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::BuildCurrency(100)));
        // The build currency gained just above comes first, so that the 80 asked for here is
        // covered by the 100 held.
        user.Diorama().Build(80);
        user.DailyRewards().ClaimReward(user.DailyRewards().GetNextUnclaimedReward()->Day());
        user.PlayModes().GetDuel().RecordWin();
        const auto clients = user.SideJob().GetClients(EMissionType::Target);
        // With no client on offer this part is passed over, since back() must not be called on an
        // empty list.
        if (!clients.empty())
        {
            user.SideJob().ChooseClient(clients.back());
            user.SideJob().CompleteChosenClient(EMissionType::Target);
        }
        std::vector<CLiveEventProgressRewardDto> rewards;
        rewards.emplace_back(
            50, std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 5)));
        constexpr std::int64_t day = 24 * 3'600'000;
        // The four times lie around now, two behind it and two ahead, so the event is under way
        // when it is synced. They are derived from the current time, because fixed dates would
        // sooner or later put the event in the past.
        const CLiveEventDto event(ELiveEvent::BlacklistEvent, 0, 0, now - 2 * day, now - day, now + 5 * day, now + 6 * day,
                                  std::move(rewards));
        // The id is computed from the event and then used three times: in the schedule's data, as
        // the schedule's last argument and in the claim. Writing it out by hand would let them
        // drift apart.
        const std::string instance = CLiveEventExtensions::GetInstanceId(event);
        const CLiveEventsDto schedule(std::vector<CLiveEventDto>{event}, std::vector<CLiveEventDataDto>{CLiveEventDataDto(instance, {})},
                                      std::vector<CLiveEventDataDto>{}, instance);
        user.LiveEvents().Sync(&schedule);
        // Index 0 is the one reward of this event, the one at 50 points.
        user.LiveEvents().SetProgressRewardClaimState(instance, 0, true);
        // The round trip test expects exactly 340 back, so a step added to Play that gives or
        // spends soft currency changes that expectation too.
        world.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", {CConsumableValueEntity::SoftCurrency(340)}));
        world.Bus.Send(CEntitiesSpendSignal(EEntityModificationSource::StartLevel, "", {CConsumableValueEntity::Energy(3)}));
        user.Weapons().AddNewBoughtWeapon(EWeaponId::SteyrScout, false, false);
        user.Progress().Tutorial().SetCompleted(ETutorialType::Duel);
        user.Settings().SetAimSensitivity(0.8f);
        user.Settings().SetEnableMusic(false);
        user.Info().ChangeNickName(" Hawk Eye");
        user.Info().ChangeAvatar(ServerData::EAvatarIcon::SnowMorvikAvatar);
        user.Info().SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus::Accepted);
        user.SideJob().MarkClientsSeen();
        user.PlayStyles().SelectAndRecord({EPlayStyleId::HeadHunter, EPlayStyleId::Ranger});
        user.Perks().ActivatePerk(EPerkId::Silencer);
        user.ShopPerks().ActivatePerk(EPerkId::ShopPerkGold);
        SPurchasesRecord purchases;
        purchases.Purchases = std::vector<SPurchaseRecord>{
            {ServerData::EInAppPrice{}, "Pack", 0, "offer-1", "bought-1", "token-1", {}, ServerData::EStoreId::Android},
            {ServerData::EInAppPrice{}, "Pack", 0, "offer-2", "bought-2", "token-2", {}, ServerData::EStoreId::Android}};
        // Setup must come before Sync and the two marks, which look for purchases that are already
        // there.
        user.Purchases().Setup(&purchases);
        // The server's list names bought-1 alone. After Sync that purchase counts as validated
        // while bought-2 still waits, and the round trip test checks that this difference survives
        // the save.
        const std::vector<SPurchaseRecord> serverCopy{{ServerData::EInAppPrice{}, "Pack", 42, "offer-1", "bought-1", "token-1"}};
        user.Purchases().Sync(&serverCopy);
        user.Purchases().GetPurchaseOrDefault("bought-1")->MarkGranted();
        user.Purchases().GetPurchaseOrDefault("bought-2")->MarkClaimed();
        user.Purchases().FreePurchaseData().Setup({CPlayerWorld::StartUnixMs + 1, true, false});
        const CSaveExpirationOffers countdowns{{{"WeekendPack", CPlayerWorld::StartUnixMs + 7}, {"", 3}}};
        user.ExpirationOffers().Setup(&countdowns);
        // One variable each of text, boolean and integer kind, as the save has to bring back the
        // type along with the value. The integer is the start time in seconds, hence the division
        // by 1000.
        user.GlobalVariables().SetVariable(EGlobalVariable::ScopeZoomHandShownMissions, "IraqOilFields01Mission1");
        user.GlobalVariables().SetVariable(EGlobalVariable::RateUsGranted, true);
        user.GlobalVariables().SetVariable(EGlobalVariable::DuelLastWinDayTimeUnix, CPlayerWorld::StartUnixMs / 1000);
        // A percent, a count and a plain bonus: the last two are read back from collections of
        // their own, so one kind would not cover the others.
        world.Bus.Send(CAddBonusValueSignal(std::make_shared<CPercentBonusValue>(EBonusValueId::BonusCash, 50.0f)));
        world.Bus.Send(CAddBonusValueSignal(std::make_shared<CCountBonusValue>(EBonusValueId::MagazineSize, 2)));
        world.Bus.Send(CAddBonusValueSignal(std::make_shared<CBonusValue>(EBonusValueId::FireAmmo)));
        // The fourth amount is what Past30Days returns after loading. It differs from the other
        // five, so a mix-up of the fields would show.
        const CSpendInfoDto spend(19.99f, 4.99f, 4.99f, 9.98f, 19.99f, 19.99f);
        user.SpendInfo().Sync(&spend);
        const CIdentificationDto ids("player-1234", "P1234", "fb-77");
        user.Identification().Setup(&ids);
        // The time is in seconds and lies 3600 after the world's start. That is the very moment at
        // which the round trip test's second world begins, and the 4 watched ads must still count
        // there.
        const CAdsWatcherDataDto ads(CPlayerWorld::StartUnixMs / 1000 + 3600, 4);
        user.AdsWatcher().Setup(&ads);
        // The perks above were activated at the start time, as the world's clock moves here for
        // the first time in Play. Silencer's end is thus the start plus 5 minutes, already past
        // after these 20, and the save must keep that past time as it is.
        world.Advance(20 * 60 * 1000);
    }

    /// The player's state as text, for comparing two players.
    static std::string Picture(CPlayerWorld& world) { return SavedUserDataToJson(world.Snapshot()).Dump(); }

    /// What the boot does: load, and on success preload the player.
    static CSaveLoadResult Load(CPlayerWorld& world, Platform::CCancellationToken token = {})
    {
        // The load has to be complete when the call returns, because nothing here runs a scheduler
        // or waits before the result is taken.
        auto task = world.Get<CSaveGameHandler>().GetSavedDataOrDefault(token);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    /// Writes a first good save of a played player and returns its bytes.
    std::vector<std::uint8_t> MakeGoodSave()
    {
        CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
        CUser& user = world.Start();
        Play(world, user);
        // One tick after playing is enough to start the save. The wait is needed because the bytes
        // are read right below, while this world is still alive.
        world.Get<CAutoSaver>().Tick();
        world.Get<CSaveGameHandler>().WaitForWrite();
        return ReadBytes(SavePath());
    }

    // GoogleTest builds a new fixture for each test, so tests do not see each other's saves. As a
    // member, the folder outlives the worlds that are local to a test, whose end may still be
    // waiting for a write into it.
    TestSupport::CTempFolder Folder{"save"};
};

} // namespace

TEST_F(CSaveFileTest, APlayerWhoUsedEverySubModelComesBackIdentical)
{
    std::string before;
    {
        // A player who does nothing, configured like the played one, as the measure of what an
        // untouched save contains.
        CPlayerWorld fresh;
        Configure(fresh);
        // The comma operator runs Start to its end before the snapshot is taken; without it there
        // would be no player to picture.
        const Platform::CJson untouched = (fresh.Start(), SavedUserDataToJson(fresh.Snapshot()));

        // This world borrows the scheduler of fresh. Being declared later it is destroyed first,
        // and that order has to stay.
        CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder, &fresh.Scheduler);
        Configure(world);
        CUser& user = world.Start();
        Play(world, user);
        // Taken before the quit, so the comparison after loading covers the writing and the
        // reading together.
        before = Picture(world);
        // Each part of the save holds something a new player lacks, so the comparison below covers every sub-model.
        const Platform::CJson played = SavedUserDataToJson(world.Snapshot());
        for (const auto& [part, value] : played.AsObject())
        {
            // When the save gets a new part, this check fails and names it until Play does
            // something that changes that part.
            EXPECT_NE(value.Dump(), untouched.At(part).Dump()) << part << " is what a new player has: nothing of it is tested";
        }
        world.Bus.Send(CApplicationQuitSignal());
        EXPECT_FALSE(world.Get<CSaveGameHandler>().SaveInProgress()) << "the quit waits for its write";
    }
    // The first world is gone by now, so what follows rests on the file alone.
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(std::filesystem::exists(Folder / "temp.json"));

    // The second run begins 3,600,000 ms, one hour, later. Times that were worked out anew on
    // loading instead of read from the file would differ from the picture by that hour.
    CPlayerWorld world(CPlayerWorld::StartUnixMs + 3'600'000, Folder);
    Configure(world);
    CSaveLoadResult result = Load(world);
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.SavedGameData->SaveVersion, 4);
    ASSERT_TRUE(result.SavedGameData->UserData);
    // Start gets a copy of the loaded data, so the result keeps its own and the new player shares
    // nothing with it.
    CUser& user = world.Start(std::make_shared<SUserData>(*result.SavedGameData->UserData));
    // Compares the whole state as text. The checks below then go through the player's own
    // accessors, which also covers values that are right in the snapshot but would be read wrongly
    // by the game.
    EXPECT_EQ(Picture(world), before);
    EXPECT_EQ(world.Count(EValueEntity::SoftCurrency), 340);
    EXPECT_FALSE(user.Settings().IsMusicOn());
    EXPECT_EQ(user.Info().PrivacyConsent(), ServerData::EPrivacyConsentStatus::Accepted) << "the policy is not asked again";
    // The creation time is that of the first run, in seconds, not the hour-later time of this
    // load.
    EXPECT_EQ(user.Info().SaveCreatedAtSec(), CPlayerWorld::StartUnixMs / 1000);
    EXPECT_TRUE(user.Weapons().IsOwnedWeapon(EWeaponId::SteyrScout, 0));
    ASSERT_NE(user.Perks().GetPerkById(EPerkId::Silencer), nullptr);
    // Activated at the start time and lasting 5 minutes, which is 300,000 ms; the 20 minutes
    // played since do not clear it.
    EXPECT_DOUBLE_EQ(user.Perks().GetPerkById(EPerkId::Silencer)->ActiveUntilTime(), CPlayerWorld::StartUnixMs + 5 * 60'000.0);
    EXPECT_GT(user.ShopPerks().GetPerkById(EPerkId::ShopPerkGold)->ActiveUntilTime(), 0.0);
    EXPECT_EQ(user.ExpirationOffers().ExpiresMap().At("WeekendPack"), CPlayerWorld::StartUnixMs + 7);
    EXPECT_EQ(user.ExpirationOffers().ExpiresMap().Size(), 2u);
    EXPECT_TRUE(user.Purchases().FreePurchaseData().ClaimedFree());
    ASSERT_EQ(user.Purchases().Purchases().size(), 2u);
    EXPECT_TRUE(user.Purchases().GetPurchaseOrDefault("bought-1")->Validated()) << "the server's answer is not asked for again";
    EXPECT_TRUE(user.Purchases().GetPurchaseOrDefault("bought-1")->IsValid());
    EXPECT_FALSE(user.Purchases().GetPurchaseOrDefault("bought-2")->Validated()) << "a purchase the server has not answered still waits";
    EXPECT_TRUE(user.Purchases().GetPurchaseOrDefault("bought-1")->Granted()) << "a granted purchase is only confirmed at the store";
    EXPECT_FALSE(user.Purchases().GetPurchaseOrDefault("bought-2")->Granted());
    EXPECT_EQ(user.GlobalVariables().GetOrCreate(EGlobalVariable::ScopeZoomHandShownMissions).StringValue(), "IraqOilFields01Mission1");
    EXPECT_TRUE(user.GlobalVariables().GetOrCreate(EGlobalVariable::RateUsGranted).BoolValue());
    EXPECT_EQ(user.GlobalVariables().GetOrCreate(EGlobalVariable::DuelLastWinDayTimeUnix).LongValue(), CPlayerWorld::StartUnixMs / 1000);
    EXPECT_EQ(user.BonusValues().CountBonusCollection().GetBonus(EBonusValueId::MagazineSize)->Count(), 2);
    EXPECT_TRUE(user.BonusValues().BonusCollection().GetBonus(EBonusValueId::FireAmmo));
    EXPECT_FLOAT_EQ(user.SpendInfo().Past30Days(), 9.98f);
    EXPECT_EQ(user.Identification().PublicIdShort(), "P1234");
    EXPECT_EQ(user.Identification().GetFacebookUserId(), "fb-77");
    EXPECT_EQ(user.AdsWatcher().CountAdsWatchedToday(), 4);
}

TEST_F(CSaveFileTest, TheFileIsEncipheredJsonWhosePaddingIsIgnored)
{
    const auto bytes = MakeGoodSave();
    ASSERT_FALSE(bytes.empty());
    // AES works in blocks of 16 bytes, so an enciphered file is a whole number of them.
    EXPECT_EQ(bytes.size() % 16, 0u);
    const std::string raw(bytes.begin(), bytes.end());
    EXPECT_EQ(raw.find("SaveVersion"), std::string::npos) << "nothing is readable without the key";
    ServerData::CTcpCrypter crypter(CPlayerWorld::TestKey());
    auto plain = crypter.Decrypt(bytes);
    const std::string text(plain.begin(), plain.end());
    // Searching backwards from position 0 can match at the very start or not at all, which makes
    // this a prefix test. The end is left out of it, as padding may follow the JSON there.
    EXPECT_EQ(text.rfind("{\"SaveVersion\":4,\"UserData\":{", 0), 0u) << text.substr(0, 60);
}

TEST_F(CSaveFileTest, AnUnreadableSaveIsKeptAsideAndReported)
{
    const auto good = MakeGoodSave();
    // 400 bytes are 25 whole blocks of 16, so this case is not turned down for its length but for
    // what it deciphers to.
    std::vector<std::uint8_t> garbage(400);
    for (std::size_t i = 0; i < garbage.size(); ++i)
    {
        // The cast keeps the low eight bits: at i = 7 the sum is 270 and the byte 14. A formula
        // instead of random bytes makes each run fail or pass alike.
        garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    Platform::SAes128Key otherKey = CPlayerWorld::TestKey(9);
    ServerData::CTcpCrypter other(otherKey);
    // A well-formed save in itself, so the key is the one thing wrong with that case.
    const std::string json = "{\"SaveVersion\":4}";
    // The first two cases cut the good file in different ways. For a file of 4096 bytes, 4096 / 2
    // + 3 = 2051 ends inside a block, while 4096 / 32 * 16 = 2048 ends on a block's edge, so the
    // length looks right and the text stops halfway.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2 + 3))},
        {"cut at a block", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 32 * 16))},
        {"garbage", garbage},
        {"wrong key", other.Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()))},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        // Removes the file kept by the case before, so that each case has to put its own aside.
        std::filesystem::remove(Folder / "save.unreadable.json");
        Platform::WriteFile(SavePath(), bytes);
        // Capturing begins before the world exists, so the error of this case's load is counted
        // and those of earlier cases are not.
        TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
        CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
        CSaveLoadResult result = Load(world);
        EXPECT_FALSE(result.IsSuccess());
        EXPECT_TRUE(result.Exception);
        EXPECT_GT(log.Count(Platform::ELogSeverity::Error, "Loading the save file"), 0);
        EXPECT_EQ(ReadBytes(Folder / "save.unreadable.json"), bytes) << "the unreadable file is kept";
        // The new player's first write then makes a fresh save beside the kept one.
        world.Start();
        world.Get<CAutoSaver>().Tick();
        world.Get<CSaveGameHandler>().WaitForWrite();
        // Loading works again in the same world, and the line below shows that neither the new
        // write nor this load touched the file that was set aside.
        EXPECT_TRUE(Load(world).IsSuccess());
        EXPECT_EQ(ReadBytes(Folder / "save.unreadable.json"), bytes);
    }
}

TEST_F(CSaveFileTest, ACancelledLoadLeavesTheFileWhereItIs)
{
    const auto good = MakeGoodSave();
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    Platform::CCancellationSource source;
    // Cancelled before the load starts, so the outcome does not depend on timing.
    source.Cancel();
    CSaveLoadResult result = Load(world, source.Token());
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_TRUE(result.Exception);
    // A cancelled load reports an exception just like an unreadable file, but says nothing about
    // the file itself. Setting it aside here would cost the player a good save.
    EXPECT_EQ(ReadBytes(SavePath()), good);
    EXPECT_FALSE(std::filesystem::exists(Folder / "save.unreadable.json"));
}

TEST_F(CSaveFileTest, VersionsBelowFourLoseThePlayerAndNewerOnesAreUsedWithAWarning)
{
    MakeGoodSave();
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    auto& handler = world.Get<CSaveGameHandler>();
    // Decoded once and copied for each version, so every round starts from the same player and
    // differs in the number alone.
    const CSavedGameData original = *handler.TryLoadSaveData(SavePath(), {});
    for (int version : {-2, 0, 1, 3, 4, 7})
    {
        SCOPED_TRACE(version);
        CSavedGameData data = original;
        data.SaveVersion = version;
        // Gives the save a picture, to show that it stays even where the player is dropped.
        data.SpritesData.Sprites = {{EPersistentSpriteType::FacebookAvatar, 2, 1, {137, 80, 78, 71}}};
        const auto bytes = handler.Encode(data);
        Platform::WriteFile(SavePath(), bytes);
        TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
        CSaveLoadResult result = Load(world);
        // An old version is no failure: the load succeeds and just brings no player.
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.SavedGameData->UserData.has_value(), version >= 4);
        // Versions below 4 come back as 4, so 3 reads as 4, while a newer one keeps its number, so
        // 7 stays 7.
        EXPECT_EQ(result.SavedGameData->SaveVersion, std::max(version, 4));
        EXPECT_EQ(result.SavedGameData->SpritesData, data.SpritesData) << "the pictures stay";
        // Comparing two booleans checks both directions: the warning must appear for 7 and must be
        // missing for the other five.
        EXPECT_EQ(log.Count(Platform::ELogSeverity::Warning, "Save file version is higher") > 0, version > 4);
    }
}

TEST_F(CSaveFileTest, AFullDiskKeepsTheLastGoodSaveAndTellsThePlayerOnceAStreak)
{
    // Kept to compare byte for byte, since a failed write must leave the former save exactly as it
    // was.
    const auto good = MakeGoodSave();
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    CUser& user = world.Start();
    Play(world, user);
    TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
    std::vector<std::string> notices;
    world.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&notices](const OrvaneEngine::CSignalTooltip& signal)
                                                      { notices.push_back(signal.Content); });
    auto frame = [&world] { Frame(world); };
    auto change = [&world](int gold) { Change(world, gold); };
    WithFullDisk(
        [&]
        {
            // The first failing write carries what Play changed; the three gains below bring one
            // more each.
            frame();
            // Every later change fails the same way, and says so no more.
            for (int gold = 1; gold <= 3; ++gold)
            {
                change(gold);
                frame();
            }
        });

    // One error for the whole row of failed writes, and one notice for the player.
    EXPECT_EQ(log.Count(Platform::ELogSeverity::Error, "Saving the game failed"), 1);
    EXPECT_EQ(notices, std::vector<std::string>{"Tooltip.SaveFailedDeviceFull"});
    EXPECT_EQ(ReadBytes(SavePath()), good);
    // A write that failed halfway must not leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(Folder / "temp.json"));
    // The failure does not block the next write, which says that saving works again.
    change(5);
    frame();
    // The new state is on disk now, which also ends the streak; that is why the next failure
    // counts as a new one.
    EXPECT_NE(ReadBytes(SavePath()), good);
    EXPECT_GT(log.Count(Platform::ELogSeverity::Info, "The game saves again"), 0);
    // A new failure after that success is told again.
    WithFullDisk(
        [&]
        {
            change(6);
            frame();
        });
    // The notices are read after one further tick, outside the limit, and there must still be just
    // two.
    frame();
    EXPECT_EQ(notices, (std::vector<std::string>{"Tooltip.SaveFailedDeviceFull", "Tooltip.SaveFailedDeviceFull"}));
}

TEST_F(CSaveFileTest, AFailureWhileAGameModeLoadsIsToldOnceTheModeIsInPlay)
{
    MakeGoodSave();
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    CUser& user = world.Start();
    Play(world, user);
    std::vector<std::string> notices;
    world.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&notices](const OrvaneEngine::CSignalTooltip& signal)
                                                      { notices.push_back(signal.Content); });
    // A mission's energy is spent as its loading screen comes up, which would hide the notice.
    world.Bus.Send(CGameModeLoadStartedSignal());
    WithFullDisk(
        [&]
        {
            Change(world, 1);
            // Two ticks pass while the mode loads, so the notice is shown to be held back and not
            // merely a frame late.
            Frame(world);
            Frame(world);
        });
    EXPECT_EQ(notices, std::vector<std::string>{});
    // The disk has room again by now, yet the failure from the loading time is still owed to the
    // player.
    world.Bus.Send(CGameModeActivatedSignal());
    Frame(world);
    // A second tick proves that the notice, once told, is not repeated.
    Frame(world);
    EXPECT_EQ(notices, std::vector<std::string>{"Tooltip.SaveFailedDeviceFull"});
}

TEST_F(CSaveFileTest, PreferencesThatCannotBeWrittenShareTheSavesOneNotice)
{
    MakeGoodSave();
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    std::vector<std::string> notices;
    world.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&notices](const OrvaneEngine::CSignalTooltip& signal)
                                                      { notices.push_back(signal.Content); });
    // A file stands where the preferences' folder should be: their writes fail while the save's work.
    const auto prefsFolder = Folder / "prefs";
    // Unlike a full disk this fails for preferences alone, so the two kinds of write can be made
    // to fail one at a time.
    Platform::WriteFile(prefsFolder, "in the way");
    OrvaneEngine::CPlayerPrefs::Open(prefsFolder);
    // The preferences are opened for the whole process, so they must be closed however the test
    // ends; otherwise the next test would find them open.
    Platform::CScopeGuard close([] { OrvaneEngine::CPlayerPrefs::Close(); });
    auto savePrefs = [](int value)
    {
        // Each call brings another value, so there is a change to write each time.
        OrvaneEngine::CPlayerPrefs::SetInt("count", value);
        OrvaneEngine::CPlayerPrefs::Save();
    };
    // A failure while the game boots waits for the player, and the screens that come with them.
    savePrefs(1);
    // No player has been started yet, so this tick may not tell anything although the preferences
    // have already failed.
    world.Get<CAutoSaver>().Tick();
    EXPECT_EQ(notices, std::vector<std::string>{});
    CUser& user = world.Start();
    Play(world, user);
    Frame(world);
    // The text is the general one, as a file in the way is not a lack of space.
    EXPECT_EQ(notices, std::vector<std::string>{"Tooltip.SaveFailed"});
    // The save failing too, and the preferences again, is the same trouble: nothing more is said.
    WithFullDisk(
        [&]
        {
            Change(world, 1);
            Frame(world);
            // Both writers fail now. The trouble already told covers them, though the save's own
            // reason, a full disk, is a different one.
            savePrefs(2);
            Frame(world);
        });
    EXPECT_EQ(notices, std::vector<std::string>{"Tooltip.SaveFailed"});
    // Once both are written, the next failure is told.
    std::filesystem::remove(prefsFolder);
    savePrefs(3);
    // Both kinds of write have to succeed before the streak is over, so a save is asked for beside
    // the preferences.
    Change(world, 2);
    Frame(world);
    Frame(world);
    // Makes sure that the preferences have recovered, as the notice expected below must come from
    // the save alone.
    EXPECT_EQ(OrvaneEngine::CPlayerPrefs::SaveFailure(), Platform::EWriteFailure::None);
    WithFullDisk(
        [&]
        {
            Change(world, 3);
            Frame(world);
        });
    Frame(world);
    // The second notice names the full disk, since this time that is the cause.
    EXPECT_EQ(notices, (std::vector<std::string>{"Tooltip.SaveFailed", "Tooltip.SaveFailedDeviceFull"}));
}

TEST_F(CSaveFileTest, AKillDuringWritesLeavesAWholeSave)
{
    MakeGoodSave();
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    auto& handler = world.Get<CSaveGameHandler>();
    const CSavedGameData data = *handler.TryLoadSaveData(SavePath(), {});
    for (int round = 0; round < 3; ++round)
    {
        // The child is a copy of this process and can be killed in the middle of a write while the
        // parent stays to look at the file.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            CSavedGameData changing = data;
            // Has no end on purpose: the child may not get past this block, or it would go on
            // running the tests as a second process.
            for (int i = 0;; ++i)
            {
                // The picture's size goes from 0 to 499 bytes and starts again, so neighbouring
                // saves differ in length and a mix of two would not read as a whole one.
                changing.SpritesData.Sprites = {
                    {EPersistentSpriteType::None, i, i, std::vector<std::uint8_t>(static_cast<std::size_t>(i % 500))}};
                // WriteNow does its work in the calling thread. That matters here, since a forked
                // child has no other thread that could carry out a write handed over to it.
                handler.WriteNow(changing);
            }
        }
        ::usleep(static_cast<useconds_t>(20'000 + round * 7'000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been killed and waited for, so nothing writes while this reads. The three
        // rounds wait 20, 27 and 34 ms, to hit the writing at different points.
        CSaveLoadResult result = Load(world);
        ASSERT_TRUE(result.IsSuccess()) << "round " << round;
        EXPECT_TRUE(result.SavedGameData->UserData);
    }
}

TEST_F(CSaveFileTest, ASaveAskedForDuringAWriteReachesTheDiskAndTheEndWaitsForIt)
{
    // Whether the saved player has sound and music on.
    auto saved = [this](CPlayerWorld& world)
    {
        // Reads the file itself and not the running player, so it shows what has reached the disk.
        const auto data = world.Get<CSaveGameHandler>().TryLoadSaveData(SavePath(), {});
        EXPECT_TRUE(data && data->UserData && data->UserData->Settings);
        // On an empty optional value() throws, so a missing part ends the test with an error
        // instead of reading nothing.
        const auto& settings = data.value().UserData.value().Settings.value();
        return std::pair(settings.IsSoundOn, settings.IsMusicOn);
    };
    {
        CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
        CUser& user = world.Start();
        auto& handler = world.Get<CSaveGameHandler>();
        // Returns while the write is still under way, with sound and music both on.
        handler.TrySave();
        // The first write is still flushing its file to disk: the change after it is written next, not dropped.
        user.Settings().SetEnableSound(false);
        handler.TrySave();
        // Covers both the running write and the one asked for during it; waiting for the first
        // alone would still show the sound on.
        handler.WaitForWrite();
        EXPECT_EQ(saved(world), std::pair(false, true));

        // This save holds the same state as the last one. It keeps the handler busy while the
        // music is turned off, so that the request after it again falls into a running write.
        handler.TrySave();
        user.Settings().SetEnableMusic(false);
        handler.TrySave();
        // The handler goes with the world at once: its end waits for both writes.
    }
    // A second world is used because the first no longer exists; it starts no player, so it writes
    // nothing itself.
    CPlayerWorld reader(CPlayerWorld::StartUnixMs, Folder);
    EXPECT_EQ(saved(reader), std::pair(false, false));
    EXPECT_FALSE(std::filesystem::exists(Folder / "temp.json"));
}

TEST_F(CSaveFileTest, NothingIsWrittenBeforeThePlayerIsSetUp)
{
    CPlayerWorld world(CPlayerWorld::StartUnixMs, Folder);
    // The saving services are brought up without Start, which gives a saver that is running but
    // has no player to save.
    world.Get<CSaveCenter>().Initialize();
    world.Get<CAutoSaver>().Initialize();
    world.Get<CUserDataHandler>().Initialize();
    auto& handler = world.Get<CSaveGameHandler>();
    // Asks directly, without waiting for a tick. A file written here would hold an empty player
    // and could replace a real save.
    handler.TrySave();
    handler.WaitForWrite();
    EXPECT_FALSE(handler.SaveInProgress());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// A number beyond what its member holds (an aim sensitivity past a float's range, a count or a live event's step past
// an int's) reads as the member's default: it neither reaches the game as infinity nor makes the whole save unreadable.
TEST(CSavedGameDataTest, NumbersBeyondTheirMembersRangeReadAsDefaultsAndTheRestOfTheSaveStays)
{
    // The limits are about 3.4e38 for a float and 2,147,483,647 for an int, so 1e39 and
    // 99,999,999,999 lie beyond them. Each stands beside a normal value that must come through.
    const auto json =
        Platform::CJson::Parse(R"({"SaveVersion":4,"UserData":{"_settingsData":{"_isMusicOn":true,"_aimSensitivity":1e39},)"
                               R"("_valueEntitiesData":{"_ownedEntities":[{"_id":1002,"EntityType":2,"Count":99999999999,"IsOwned":false},)"
                               R"({"_id":1001,"EntityType":2,"Count":113,"IsOwned":false}]},)"
                               R"("_liveEventsData":{"_activeEventSnapshot":{"_cycleIndex":99999999999,"_endTimeInMs":50,)"
                               R"("_progressRewardRequiredPoints":[100,99999999999]}}}})");
    const CSavedGameData data = CSavedGameData::FromJson(json);
    ASSERT_TRUE(data.UserData && data.UserData->Settings && data.UserData->ValueEntitiesData);
    EXPECT_EQ(data.UserData->Settings->AimSensitivity, 0.0f);
    EXPECT_TRUE(data.UserData->Settings->IsMusicOn);
    const auto& holdings = *data.UserData->ValueEntitiesData;
    ASSERT_EQ(holdings.size(), 2u);
    // The entry itself stays and loses just its count; dropping it would shift the next holding to
    // its place.
    EXPECT_EQ(holdings[0].Count, 0);
    EXPECT_EQ(holdings[1].Count, 113);
    ASSERT_TRUE(data.UserData->LiveEventsData && data.UserData->LiveEventsData->ActiveEventSnapshot());
    const auto& snapshot = *data.UserData->LiveEventsData->ActiveEventSnapshot();
    // The cycle falls back to 0 while the end time in the same object keeps its 50.
    EXPECT_EQ(snapshot.CycleIndex(), 0);
    EXPECT_EQ(snapshot.EndTimeInMs(), 50);
    // A step out of range becomes 0 instead of being left out, so the list keeps its length and
    // each step its index.
    EXPECT_EQ(snapshot.ProgressRewardRequiredPoints(), (std::vector<int>{100, 0}));
    // Written out and read again, the corrected save gives the same text, so the defaults are
    // stable and nothing changes on a second pass.
    EXPECT_EQ(CSavedGameData::FromJson(Platform::CJson::Parse(data.ToJson().Dump())).ToJson().Dump(), data.ToJson().Dump());
}
