/*
 * Sets up one player for a test in a fixed sequence: the constructor freezes time and the random
 * seeds, answers on the event bus the requests that other parts of the game would answer, and
 * binds fakes, tables and player services in one container. Start then initializes the services,
 * hands over the save data and sets the player up. After that a test drives the player with
 * Connect and Advance, which change the clocks first and then send signals over the bus, and reads
 * results from the services or from the public fakes. The device clock and the global random
 * source are shared by the whole process, so a new world resets them for everything else running.
 */
#pragma once

// A whole player model on a real event bus, stepped clocks and fakes of the services around it, for the tests of
// the player's sub-models and of a month of play.

#include "platform/core/DeviceClock.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/di/Container.h"
#include "engine/audio/AudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/RootEventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/mapper/Mapper.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/services/HapticsService.h"
#include "engine/time/UnixTime.h"
#include "engine/translation/Translation.h"
#include "data/features/chestroom/ChestRoomConfig.h"
#include "data/features/contracts/ContractsConfig.h"
#include "data/features/diorama/DioramaConfig.h"
#include "data/features/headshot/FakeEventsConfig.h"
#include "data/features/leagues/LeaguesConfig.h"
#include "data/net/TcpCrypter.h"
#include "services/purchasing/Purchasing.h"
#include "game/analytics/UserAnalytics.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/composition/BalanceTables.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/WeaponReplacementsConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/PlayerInstall.h"
#include "game/player/User.h"
#include "game/player/UserData.h"
#include "game/player/UserProvider.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/avatars/ProfilePicturesManager.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/CampaignLocationChoiceProvider.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/ChestRoomUnlock.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/ContractFactory.h"
#include "game/player/contracts/LiveEventKillContractsHandler.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/ConsumableTransactionAggregator.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/OwnedEntityFactory.h"
#include "game/player/holdings/SignalGenerator.h"
#include "game/player/holdings/SignalManager.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/LeagueFactory.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/mapping/UserMapper.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/rewards/UserRewardsGenerator.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/WeaponReplacementProvider.h"
#include "game/save/AutoSaver.h"
#include "game/save/SaveCenter.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveVersionHandler.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/PersistentSprites.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "support/FakeAudio.h"
#include "support/TempFolder.h"
#include "support/game/FakeRemoteConfig.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MorvikTest
{

/// Spans of the player world's clocks, which count milliseconds.
inline constexpr std::int64_t Minute = 60'000;
inline constexpr std::int64_t Hour = 60 * Minute;
// 86'400'000 ms. The spans are 64-bit because 25 of these days already exceed what a 32-bit int
// holds.
inline constexpr std::int64_t Day = 24 * Hour;

/// Remote values: the compiled-in defaults, with overrides.
class CFakeTranslation final : public OrvaneEngine::ITranslation
{
public:
    OrvaneEngine::ELanguageCode SystemLanguage() const override { return OrvaneEngine::ELanguageCode::De; }
    // None until SetLanguage is called, so at first it differs from SystemLanguage, which stays
    // German.
    OrvaneEngine::ELanguageCode CurrentLanguage() const override { return Language; }
    OrvaneEngine::CEvent<OrvaneEngine::ITranslation>& OnLanguageChanged() override { return LanguageChanged; }
    // Text is its own key, so a test can compare what is shown with the key and needs no language
    // files. No key counts as missing, since the result is never empty.
    std::optional<std::string> GetText(std::string_view key) const override { return std::string(key); }
    // The arguments are dropped: a text with values filled in reads the same as one without.
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string>) const override { return std::string(key); }
    // Stores the language and nothing more; LanguageChanged is not raised from here.
    void SetLanguage(OrvaneEngine::ELanguageCode language) override { Language = language; }

    OrvaneEngine::ELanguageCode Language = OrvaneEngine::ELanguageCode::None;
    OrvaneEngine::CEvent<OrvaneEngine::ITranslation> LanguageChanged{"translation"};
};

/// Counts the exits asked for; the process stays.
class CCountedExit final : public OrvaneEngine::IExitAppHandler
{
public:
    // Follows from the counter, so it turns true with the first ExitApp and stays true unless a
    // test sets Exits back to 0.
    bool IsExiting() const override { return Exits > 0; }
    void ExitApp() override { ++Exits; }
    int Exits = 0;
};

/// A replacements table that a test fills with its own rules.
class CFakeWeaponReplacements final : public Morvik::CWeaponReplacementsConfigBase
{
public:
    // Replaces the whole table rather than adding to it; an empty list clears the rules set
    // before.
    void Set(std::vector<Morvik::CWeaponReplacement> replacements) { _replacements = std::move(replacements); }
};

// Counts vibrations whatever their type, so a test can tell that one was asked for but not which.
class CFakeHaptics final : public OrvaneEngine::IHapticsService
{
public:
    void Vibrate(OrvaneEngine::EHapticsType) override { ++Vibrations; }

    int Vibrations = 0;
};

/// The game's balance tables, with those that the base scene binds for the player model.
struct STables : Morvik::SBalanceTables
{
    // BindTo comes from the base struct, which does not know these five tables, so
    // CPlayerWorld::Bind binds each of them by hand under its config base class. A table added
    // here needs such a line too.
    ServerData::CLeaguesConfig Leagues;
    ServerData::CFakeEventsConfig FakeEvents;
    ServerData::CChestRoomConfig ChestRoom;
    ServerData::CContractsConfig Contracts;
    ServerData::CDioramaConfig Diorama;
};

/// A player in a base-scene container. Nothing is set up until Start.
class CPlayerWorld
{
public:
    /// 2027-03-01 00:00 UTC, a Monday.
    static constexpr std::int64_t StartUnixMs = 1'803'859'200'000;

    /// A test that runs its own application passes the application's scheduler, since only one may exist. With no save
    /// folder given, the world saves in a temporary folder of its own.
    explicit CPlayerWorld(std::int64_t startUnixMs = StartUnixMs, std::filesystem::path saveFolder = {},
                          Platform::CScheduler* scheduler = nullptr)
        : Scheduler{scheduler ? *scheduler : _ownScheduler.emplace()},
          SaveFolder{saveFolder.empty() ? _ownFolder.emplace("world").Path() : std::move(saveFolder)}
    {
        // Time and seeds are fixed before Bind, so that whatever reads the clock or draws a number
        // from here on gets the same values in each run.
        Platform::CDeviceClock::UseSteppedTime(startUnixMs);
        Platform::CRandomSeeds::SetMaster(7);
        // The global source is put back to its start as well, since tests that ran earlier in the
        // same process may already have drawn from it.
        Platform::CRandomSource::Global().Reseed(7);
        // Kept equal to the number of avatars assigned below: six names, six pictures.
        Resources.SideJobClientsVisual.ClientNamesCount = 6;
        Resources.SideJobClientsVisual.MapBackgrounds = {"map/iraq_bg", "map/afghanistan_bg", "map/europe_bg", "map/siberia_bg"};
        Resources.SideJobClientsVisual.ClientAvatars.assign(6, "icons/avatar_veteran_scout");
        Bus.AddTaskHandler<Morvik::CGetLocalMidnightRequest, Morvik::CGetLocalMidnightResponse>(
            [](const Morvik::CGetLocalMidnightRequest&)
            {
                // Worked out when the request arrives, from the stepped clock, so the answer moves
                // on with Advance.
                return Morvik::CGetLocalMidnightResponse(
                    Morvik::STime(OrvaneEngine::CUnixTime::GetNextMidnightInMs(OrvaneEngine::CUnixTime::TimestampInMs(), 0)));
            });
        // The server time is resolved inside the handler, not while registering it, because Bind
        // has not run yet at this point. The midnight given is the server clock's own day refresh,
        // which may differ from the local one.
        Bus.AddTaskHandler<Morvik::CGetServerMidnightRequest, Morvik::CGetServerMidnightResponse>(
            [this](const Morvik::CGetServerMidnightRequest&)
            { return Morvik::CGetServerMidnightResponse(Morvik::STime(Get<Morvik::CServerTime>().GetDayRefreshTimeInMs())); });
        Bus.AddTaskHandler<Morvik::CDetermineQualityRequest, Morvik::CDetermineQualityResponse>(
            [](const Morvik::CDetermineQualityRequest&) { return Morvik::CDetermineQualityResponse(Morvik::EGraphicsQuality::Medium); });
        // This task and the three below only leave a trace in the world's fields: a count, the
        // last state asked for, or the list of tasks. Nothing is drawn, scheduled or loaded.
        Bus.AddTaskHandler<Morvik::CSetGraphicsCapabilitiesTask>([this](const Morvik::CSetGraphicsCapabilitiesTask&) { ++GraphicsTasks; });
        Bus.AddTaskHandler<Morvik::CSetActiveFpsCounterTask>([this](const Morvik::CSetActiveFpsCounterTask& task)
                                                             { FpsCounter = task.State; });
        Bus.AddTaskHandler<Morvik::CSetNotificationsActiveTask>([this](const Morvik::CSetNotificationsActiveTask& task)
                                                                { Notifications = task.SetActive; });
        // Keeps a copy of each task in the order of sending, so a test can check which missions
        // were started and with what.
        Bus.AddTaskHandler<Morvik::CLoadMissionTask>([this](const Morvik::CLoadMissionTask& task) { LoadedMissions.push_back(task); });
        Bind();
    }

    // The clock is global to the process, so it goes back to real time for whatever runs next.
    // This body runs before the members are destroyed, so their destructors already see real time.
    ~CPlayerWorld() { Platform::CDeviceClock::UseRealTime(); }

    template <class T>
    T& Get()
    {
        return Container.Resolve<T>();
    }

    /// The player's picture as the save takes it, through the game's conversions; the conversions hold no player, so
    /// any world's player may be given.
    Morvik::SUserData Snapshot(const Morvik::CUser& user)
    {
        // Goes through the mapper bound in Bind, so a conversion missing there is missing here
        // too.
        return Get<OrvaneEngine::IMapper>().Map<Morvik::CUser, Morvik::SUserData>(user);
    }
    Morvik::SUserData Snapshot() { return Snapshot(Get<Morvik::CUser>()); }

    /// Builds the player and runs the framework's initialize steps, which set it up from the preloaded data.
    Morvik::CUser& Start(std::shared_ptr<const Morvik::SUserData> preloaded = nullptr)
    {
        // The services come up before any player data exists. Keep the order when adding one: a
        // service that relies on another's Initialize has to stand after it.
        Get<Morvik::CSaveCenter>().Initialize();
        Get<Morvik::CConnectionStatusProvider>().Initialize();
        Get<Morvik::CAutoSaver>().Initialize();
        Get<Morvik::CUserDataHandler>().Initialize();
        Get<Morvik::CUserProvider>().Initialize();
        Get<Morvik::CUserContracts>().Initialize();
        Get<Morvik::CUserChestRoom>().Initialize();
        Get<Morvik::CLiveEventKillContractsHandler>().Initialize();
        Get<Morvik::CUserOwnedValueEntities>().Initialize();
        Get<Morvik::CConsumableTransactionAggregator>().Initialize();
        Get<Morvik::CUserWeapons>().Initialize();
        Get<Morvik::CUserSideJob>().Initialize();
        Get<Morvik::CUserProgress>().Initialize();
        Get<Morvik::CEnergyGenerator>().Initialize();
        Get<Morvik::CSignalGenerator>().Initialize();
        Get<Morvik::CUserPerks>().Initialize();
        Get<Morvik::CUserShopPerks>().Initialize();
        Get<Morvik::COpponentAvatarGenerator>().Initialize();
        Get<Morvik::CUserLeagues>().Initialize();
        Get<Morvik::CHeadshotManiaEventHandler>().Initialize();
        Get<Morvik::CUserLiveEvents>().Initialize();
        Get<Morvik::CFreeOffer>().Initialize();
        Get<Morvik::CAdTrayOffer>().Initialize();
        Get<Morvik::CTreasureJourneyOffers>().Initialize();
        Get<Morvik::CUserOffers>().Initialize();
        Get<Morvik::CUserBonusValues>().Initialize();
        Get<Morvik::CUserAdsWatcher>().Initialize();
        Get<Morvik::CUserSpendInfo>().Initialize();
        // The handler is also bound as IPreloadedUserData, one object under both types, so the
        // data given here is what readers of that interface find. It has to arrive before the
        // player's own Initialize below.
        Get<Morvik::CUserDataHandler>().PreloadUserData(std::move(preloaded));
        auto& user = Get<Morvik::CUser>();
        user.Initialize();
        return user;
    }

    // Leaves the world as after a completed server connection, without any network. The server
    // time is passed in separately from the device clock, so a test can let the two differ.
    void Connect(std::int64_t serverTimeMs)
    {
        // Time and token are set before the signals go out, so that listeners reacting to the
        // connection find both in place.
        Get<Morvik::CServerTime>().Init(serverTimeMs);
        Get<Morvik::CUserAuth>().UpdateToken("session");
        Bus.Send(Morvik::CConnectionStatusRefreshSignal(Morvik::EConnectionStatus::ServerConnected));
        Bus.Send(Morvik::CServerConnectResponseSignal());
    }

    /// Moves every clock on, sending the local midnights passed on the way, then ticks the generators once.
    void Advance(std::int64_t ms)
    {
        // Goes from midnight to midnight by calling itself with the rest. From 23:00, Advance(2 *
        // Hour) steps 1 hour, sends the midnight signal, then calls Advance(1 * Hour), which steps
        // to 01:00 and ticks.
        const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
        const std::int64_t midnight = OrvaneEngine::CUnixTime::GetNextMidnightInMs(now, 0);
        // Landing exactly on midnight counts as passing it: from 00:00, Advance(Day) sends one
        // signal, and the inner call gets 0 ms and only ticks. This relies on the next midnight
        // being later than a clock that stands at midnight; otherwise the calls would not end.
        if (now + ms >= midnight)
        {
            // The clock is moved to midnight before the signal, so listeners that ask for the time
            // see the new day beginning and not the end of the old one.
            Platform::CDeviceClock::Advance(std::chrono::milliseconds(midnight - now));
            Bus.Send(Morvik::CLocalTimeMidnightSignal(Morvik::STime(midnight)));
            Advance(now + ms - midnight);
            return;
        }
        Platform::CDeviceClock::Advance(std::chrono::milliseconds(ms));
        // Reached only by the innermost call, since the others return above. A jump over several
        // days therefore gives one tick with the whole span behind it, not one tick a day.
        Get<Morvik::CEnergyGenerator>().Tick();
    }

    // The entry is used without a null check, so the id must be one that GetConsumable has an
    // entry for.
    int Count(ServerData::EValueEntity id) { return Get<Morvik::CUserOwnedValueEntities>().GetConsumable(id)->Count(); }

    // A repeatable key, different for each seed, so that tests can make matching or differing
    // crypters. Static, so it can be called without a world.
    static Platform::SAes128Key TestKey(std::uint8_t seed = 1)
    {
        Platform::SAes128Key key;
        for (std::size_t i = 0; i < Platform::SAes128Key::Size; ++i)
        {
            // The casts wrap at 256. Seed 1 gives key bytes 1, 2, 3 and so on, and an IV from 3;
            // seed 250 gives 250 up to 255, then 0, and an IV from 238, which is 750 - 512.
            key.Key[i] = static_cast<std::uint8_t>(seed + i);
            key.Iv[i] = static_cast<std::uint8_t>(seed * 3 + i);
        }
        return key;
    }

private:
    // These two must stay declared above Scheduler and SaveFolder. Members are initialized in
    // order of declaration, and the constructor fills these optionals while initializing those
    // two. Each stays empty when the caller brings its own scheduler or folder.
    std::optional<Platform::CScheduler> _ownScheduler;
    std::optional<TestSupport::CTempFolder> _ownFolder;

public:
    Platform::CScheduler& Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    CFakeRemoteConfig Remote;
    CFakeTranslation Translation;
    TestSupport::CFakeAudio Audio;
    CFakeHaptics Haptics;
    STables Tables;
    Morvik::CResourceConfigs Resources;
    CFakeWeaponReplacements Replacements;
    Morvik::CServerConfig ServerConfig;
    Morvik::CDebugConfig DebugConfig;
    Morvik::CSaveFolder SaveFolder;
    ServerData::CTcpCrypter Crypter{TestKey()};
    int GraphicsTasks = 0;
    bool FpsCounter = false;
    bool Notifications = false;
    std::vector<Morvik::CLoadMissionTask> LoadedMissions;
    // Declared after all that it binds by instance, so it is destroyed first, while the bus, the
    // fakes and the tables still exist.
    Platform::CContainer Container;

private:
    void Bind()
    {
        using namespace Morvik;
        Container.Bind<OrvaneEngine::IEventBus>().FromInstance(Bus);
        Container.Bind<IRemoteConfig>().FromInstance(Remote);
        Container.Bind<OrvaneEngine::ITranslation>().FromInstance(Translation);
        Container.Bind<OrvaneEngine::IAudioManager>().FromInstance(Audio);
        Container.Bind<OrvaneEngine::IHapticsService>().FromInstance(Haptics);
        Tables.BindTo(Container);
        Container.Bind<CResourceConfigs>().FromInstance(Resources);
        Container.Bind<CWeaponReplacementsConfigBase>().FromInstance(Replacements);
        Container.Bind<CServerConfig>().FromInstance(ServerConfig);
        Container.Bind<CDebugConfig>().FromInstance(DebugConfig);
        Container.Bind<CSaveFolder>().FromInstance(SaveFolder);
        Container.Bind<ServerData::ITcpCrypter>().FromInstance(Crypter);
        // The game registers its conversions once for the run; so does the world.
        Container.Bind<OrvaneEngine::IMapper>()
            .FromFactory(
                [](Platform::CContainer&)
                {
                    // The two mapper helpers register their conversions on construction and are
                    // gone when the factory returns; only the mapper lives on. A conversion must
                    // therefore not keep a reference to its helper.
                    auto mapper = std::make_unique<OrvaneEngine::CMapper>();
                    CEntityMapper entities(*mapper);
                    CUserMapper user(*mapper);
                    return mapper;
                })
            .AsSingle();
        // One object under both types: the time that Connect sets through CServerTime is what code
        // asking for IServerTime reads. The other pairs bound below work the same way.
        Container.Bind<IServerTime, CServerTime>().To<CServerTime>().AsSingle();
        Container.Bind<ServerData::CLeaguesConfigBase>().FromInstance(Tables.Leagues);
        Container.Bind<ServerData::CFakeEventsConfigBase>().FromInstance(Tables.FakeEvents);
        Container.Bind<ServerData::CChestRoomConfigBase>().FromInstance(Tables.ChestRoom);
        Container.Bind<ServerData::CContractsConfigBase>().FromInstance(Tables.Contracts);
        Container.Bind<ServerData::CDioramaConfigBase>().FromInstance(Tables.Diorama);
        Container.Bind<ILocalTime, CLocalTime>().To<CLocalTime>().AsSingle();
        BindSingles<CSaveVersionHandler, CSaveGameHandler, CSaveCenter, CAutoSaver, CUserProvider>();
        Container.Bind<CPersistentSprites, ISavedSpritesSource>().To<CPersistentSprites>().AsSingle();
        Container.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().To<CConnectionStatusProvider>().AsSingle();
        Container.Bind<CUserAuth, IUserAuth>().To<CUserAuth>().AsSingle();
        Container.Bind<CUserAnalytics, IUserAnalytics>().To<CUserAnalytics>().AsSingle();
        Container.Bind<CUserDataHandler, IPreloadedUserData>().To<CUserDataHandler>().AsSingle();
        // The player as the base scene installs it.
        InstallPlayer(Container);
    }

    // Binds each type under its own name only, as a single instance, in the order given. A type
    // that is also asked for by an interface needs its own Bind line, as CUserAuth has.
    template <class... T>
    void BindSingles()
    {
        (Container.Bind<T>().template To<T>().AsSingle(), ...);
    }
};

} // namespace MorvikTest
