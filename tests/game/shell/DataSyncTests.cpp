/*
 * Checks how changes to the player reach the server. Signals note which parts changed, the batch
 * handler turns the notes into one request, and the sync controller decides when that batch or the
 * whole player goes; a migration handler carries out the choice between a local and a remote
 * player. The tests drive them inside a booted game and read the records of a dispatcher that
 * sends nothing. Notes survive a failed send and are dropped after a good one. The whole-player
 * update needs an established session and some simulated time to finish.
 */
#include "platform/core/tasks/ReportedFailure.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/UserUpdateHits.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "services/ads/AdSignals.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/sync/DataSyncController.h"
#include "game/sync/ModifiedDataBatchHandler.h"
#include "game/sync/account/UserAuth.h"
#include "BootWorld.h"

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EGlobalVariable;

namespace
{

/// Keeps what the game hands over for sending instead of sending it.
class CRecordingDispatcher final : public IHitDispatcher
{
public:
    void Enqueue(std::shared_ptr<const CHitRecord> record) override
    {
        // Fails once: the flag is cleared before the throw, so the next try goes through, and the
        // refused record is not kept.
        if (FailNext)
        {
            FailNext = false;
            throw std::runtime_error("queue refused");
        }
        Records.push_back(std::move(record));
    }
    bool IsProcessingAnyData() const override { return false; }
    bool IsExpectingUserMissingFromDatabase() const override { return ExpectingUserMissing; }
    void ExpireSessionTokenTimeout() override {}

    // Counts the records whose hit is a T or derived from it; for the others dynamic_cast gives
    // null, which counts as false. Hits of several kinds share one list, so its size alone would
    // not tell them apart.
    template <class T>
    int Count() const
    {
        return static_cast<int>(std::ranges::count_if(Records, [](const auto& record) { return dynamic_cast<T*>(record->Hit.get()); }));
    }
    template <class T>
    std::shared_ptr<T> Last() const
    {
        // Searched from the back, so the newest hit of the type is found even when records of
        // other kinds came after it. The answer is null when there is none.
        for (auto it = Records.rbegin(); it != Records.rend(); ++it)
        {
            if (auto hit = std::dynamic_pointer_cast<T>((*it)->Hit))
            {
                return hit;
            }
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<const CHitRecord>> Records;
    bool ExpectingUserMissing = false;
    bool FailNext = false;
};

class CGameLoaderStub final : public IGameLoader
{
public:
    Platform::CTask<> LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen) override
    {
        // Noted before the load may fail, so a test can see that it was asked for even when it
        // throws. A null mode is recorded as None.
        Loads.emplace_back(gameModeData ? gameModeData->Id() : EGameMode::None, showLoadingScreen);
        if (Fails)
        {
            // As the game's loader ends, on the missing-files screen.
            throw Platform::CReportedFailure("the mode's files cannot be read");
        }
        // Makes this a coroutine, so the exception above ends up in the task and surfaces when its
        // result is read, not at the call.
        co_return;
    }
    std::vector<std::pair<EGameMode, bool>> Loads;
    bool Fails = false;
};

/// The player and the session of a booted game, with the sync's senders wired to a dispatcher that only records.
class CDataSyncTest : public testing::Test
{
protected:
    CDataSyncTest()
    {
        Boot.World.Start();
        User = &Boot.Get<CUser>();
        // The batch handler must be listening before the player is announced on the bus, or it
        // would miss the signal that gives it the player.
        Batches.Initialize();
        Boot.World.Bus.Send(CUserSetSignal(*User));
    }

    /// The session the whole-player update needs: a token and the server's clock.
    void EstablishSession()
    {
        Boot.Get<CServerTime>().Init(CPlayerWorld::StartUnixMs);
        Boot.Get<CUserAuth>().UpdateToken("session");
    }
    void SetStatus(EConnectionStatus status) { Boot.Get<CConnectionStatus>().SetStatus(status); }
    // Hands the signal straight to the handler, without the bus. The signal carries only the
    // variable's id, so its value has to come from the player when the batch is built.
    void NoteVariable(EGlobalVariable id)
    {
        const CGlobalVariableChangedSignal signal(id);
        Batches.OnSignal(&signal);
    }
    /// Lets the whole-player update, which waits on the device's data, run to its end.
    void Settle() { Boot.RunFor(0.2); }

    // Members are built in this order and destroyed in reverse. Boot supplies services to those
    // below it, Builder takes Dispatcher, and both handlers take Builder; moving one above what it
    // uses would hand over an object that is not built yet.
    CBootWorld Boot;
    CUser* User = nullptr;
    CRecordingDispatcher Dispatcher;
    CHitBuilder Builder{Boot.Get<CUserAuth>(), Dispatcher, Boot.Cts, Boot.Get<CServerTime>()};
    CModifiedDataBatchHandler Batches{Boot.Get<OrvaneEngine::IMapper>(), Boot.World.Bus, Builder, Boot.Get<CSaveCenter>()};
    CUserUpdateHandler Whole{Boot.Get<CUserAuth>(),
                             Boot.Get<CDeviceDataDtoProvider>(),
                             Boot.Get<CConnectionStatus>(),
                             Boot.Get<Tessaro::IAuthService>(),
                             Builder,
                             Boot.Get<CServerTime>(),
                             Boot.World.Bus};
};

// Gives the ids in the order in which the batch carries them. A batch without the list gives an
// empty answer, so a test can compare without looking at the optional first.
std::vector<EGlobalVariable> VariablesOf(const ServerData::CModifiedDataBatchRequest& batch)
{
    std::vector<EGlobalVariable> ids;
    for (const auto& variable : batch.GlobalVariables.value_or(std::vector<ServerData::CGlobalVariableDto>{}))
    {
        ids.push_back(variable.Id());
    }
    return ids;
}

// HeadshotEventVisited is noted twice with RateUsGranted in between; the batch must hold it once,
// at the place of its first note. The notes therefore behave as a set that keeps the order of
// insertion.
TEST_F(CDataSyncTest, TheBatchCarriesEachNotedPartOnceInTheOrderItChanged)
{
    EXPECT_FALSE(Batches.HasAnyModifiedData());
    NoteVariable(EGlobalVariable::HeadshotEventVisited);
    NoteVariable(EGlobalVariable::RateUsGranted);
    NoteVariable(EGlobalVariable::HeadshotEventVisited);
    // The weapon is null: the kind of signal alone is enough to have the weapons record sent.
    const CWeaponEquippedSignal equipped(nullptr);
    Batches.OnSignal(&equipped);
    ASSERT_TRUE(Batches.HasAnyModifiedData());

    Batches.TrySendBatchUpdate();
    ASSERT_EQ(Dispatcher.Count<ServerData::CModifiedDataBatchRequest>(), 1);
    const auto batch = Dispatcher.Last<ServerData::CModifiedDataBatchRequest>();
    EXPECT_EQ(VariablesOf(*batch), (std::vector{EGlobalVariable::HeadshotEventVisited, EGlobalVariable::RateUsGranted}));
    EXPECT_TRUE(batch->Weapons.has_value()) << "an equipped weapon sends the weapons record";
    EXPECT_TRUE(Dispatcher.Records.back()->ExecuteImmediately);

    // Sent notes are forgotten: nothing goes when nothing changed since.
    EXPECT_FALSE(Batches.HasAnyModifiedData());
    Batches.TrySendBatchUpdate();
    EXPECT_EQ(Dispatcher.Records.size(), 1u);
}

TEST_F(CDataSyncTest, NotesLeftWhenThePlayersSceneEndsAreNotReadFromTheGonePlayer)
{
    // The handler belongs to the project and outlives the base scene's player, as across a game reset.
    NoteVariable(EGlobalVariable::RateUsGranted);
    // Ends the player's lifetime without announcing another, so the handler is left with a note
    // but with no player to read from.
    User->Lifetime().End();
    Batches.TrySendBatchUpdate();
    EXPECT_TRUE(Dispatcher.Records.empty());
    // The two ways in differ when there is no player: the try sends nothing and does not throw,
    // while building a batch directly is an error.
    EXPECT_THROW(Batches.BuildBatch(), std::logic_error);
}

TEST_F(CDataSyncTest, TheBatchCarriesTheLeagueAlwaysAndChangedPlayStylesAndLiveEventsItStillHolds)
{
    User->PlayStyles().Setup(nullptr);
    User->PlayStyles().SelectAndRecord({ServerData::EPlayStyleId::Ghost});
    const CPlayStyleCounterChangedSignal style(ServerData::EPlayStyleId::Ghost);
    Batches.OnSignal(&style);
    // The part is noted although the player holds no such instance, so the list of live events
    // must be present and empty, not absent.
    const CLiveEventProgressRewardClaimedSignal claimed("no-such-instance", nullptr, 0);
    Batches.OnSignal(&claimed);
    Batches.TrySendBatchUpdate();
    const auto batch = Dispatcher.Last<ServerData::CModifiedDataBatchRequest>();
    ASSERT_TRUE(batch);
    ASSERT_TRUE(batch->PlayStyles && batch->PlayStyles->CountersDto() && batch->PlayStyles->CountersDto()->size() == 1u);
    EXPECT_EQ((*batch->PlayStyles->CountersDto())[0].PlayStyleId(), ServerData::EPlayStyleId::Ghost);
    EXPECT_EQ((*batch->PlayStyles->CountersDto())[0].Counter(), 1);
    ASSERT_TRUE(batch->LeagueUser);
    EXPECT_EQ(batch->LeagueUser->RankId(), User->Leagues().OwnPlayer()->LeagueId());
    ASSERT_TRUE(batch->LiveEvents);
    EXPECT_TRUE(batch->LiveEvents->empty()) << "an instance the player does not hold is left out";

    // Without a play-style change the counters stay out; the league goes with every batch.
    NoteVariable(EGlobalVariable::RateUsGranted);
    Batches.TrySendBatchUpdate();
    const auto next = Dispatcher.Last<ServerData::CModifiedDataBatchRequest>();
    EXPECT_FALSE(next->PlayStyles);
    EXPECT_TRUE(next->LeagueUser);
}

// The claim goes over the bus and not straight to OnSignal, so this also shows that the handler
// subscribes to it.
TEST_F(CDataSyncTest, AContractClaimSendsTheContractsSoTheServerKeepsTheClaim)
{
    // A side contract of a live event has no main contract whose progress would send the list along with it.
    Boot.World.Bus.Send(
        CContractRewardClaimedSignal(ServerData::EContractType::LiveEvent, ServerData::EContractId::GetXMovingKills, 0, false));
    ASSERT_TRUE(Batches.HasAnyModifiedData());
    Batches.TrySendBatchUpdate();
    const auto batch = Dispatcher.Last<ServerData::CModifiedDataBatchRequest>();
    ASSERT_TRUE(batch);
    EXPECT_TRUE(batch->Contracts.has_value());
}

/// A paid impression as the ad network reports it.
class CImpression final : public Tessaro::IAdImpressionInfo
{
public:
    explicit CImpression(double revenue) : _revenue(revenue) {}
    std::string AdNetwork() const override { return "local"; }
    std::string AdUnit() const override { return "unit"; }
    double Revenue() const override { return _revenue; }
    std::string AdPlatform() const override { return "local"; }
    std::string AdFormat() const override { return "rewarded"; }
    std::string Currency() const override { return "USD"; }
    std::string Precision() const override { return "exact"; }

private:
    double _revenue;
};

// Two batches in a row show that these parts travel only when noted: the first carries the
// impression and no reward, the second the reward and no impression.
TEST_F(CDataSyncTest, AnAdImpressionAloneSendsABatchAndPendingMissionRewardsTravelWhenTheyChanged)
{
    Boot.World.Bus.Send(Tessaro::CAdImpressionSignal(nullptr, std::make_shared<CImpression>(0.0123), Tessaro::EAdUnit::Rewarded));
    ASSERT_TRUE(Batches.HasAnyModifiedData());
    Batches.TrySendBatchUpdate();
    const auto batch = Dispatcher.Last<ServerData::CModifiedDataBatchRequest>();
    ASSERT_TRUE(batch && batch->AdImpressions && batch->AdImpressions->Impressions());
    ASSERT_EQ(batch->AdImpressions->Impressions()->size(), 1u);
    EXPECT_DOUBLE_EQ((*batch->AdImpressions->Impressions())[0].Revenue(), 0.0123);
    EXPECT_TRUE(batch->LeagueUser) << "the league goes with every batch";
    EXPECT_FALSE(batch->UnclaimedReward);

    User->PlayModes().UnclaimedMissionRewards().SetRewards(std::vector<std::shared_ptr<ServerData::IValueEntity>>{
        ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 40)});
    // The signal says only that the rewards changed; the amount of 40 has to be read from the
    // player when the batch is built.
    const CMissionUnclaimedRewardsChangedSignal changed;
    Batches.OnSignal(&changed);
    Batches.TrySendBatchUpdate();
    const auto next = Dispatcher.Last<ServerData::CModifiedDataBatchRequest>();
    EXPECT_FALSE(next->AdImpressions) << "sent impressions are forgotten";
    ASSERT_TRUE(next->UnclaimedReward && next->UnclaimedReward->MissionRewards());
    ASSERT_EQ(next->UnclaimedReward->MissionRewards()->size(), 1u);
    const auto* reward = dynamic_cast<const ServerData::CConsumableValueEntityDto*>((*next->UnclaimedReward->MissionRewards())[0].get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Count(), 40);

    // The whole player carries the same pending rewards.
    const auto whole = Boot.World.Bus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest());
    ASSERT_TRUE(whole && whole->Data && whole->Data->PlayModes() && whole->Data->PlayModes()->UnclaimedReward());
    EXPECT_EQ(whole->Data->PlayModes()->UnclaimedReward()->MissionRewards()->size(), 1u);
}

// The exception from the dispatcher reaches the caller, and the notes must outlive it. The refusal
// lasts for one call only, so the second try goes through and carries the same variable.
TEST_F(CDataSyncTest, AFailedSendKeepsTheNotesForTheNextTry)
{
    NoteVariable(EGlobalVariable::RateUsGranted);
    Dispatcher.FailNext = true;
    EXPECT_THROW(Batches.TrySendBatchUpdate(), std::runtime_error);
    EXPECT_TRUE(Batches.HasAnyModifiedData());

    Batches.TrySendBatchUpdate();
    ASSERT_EQ(Dispatcher.Count<ServerData::CModifiedDataBatchRequest>(), 1);
    EXPECT_EQ(VariablesOf(*Dispatcher.Last<ServerData::CModifiedDataBatchRequest>()), std::vector{EGlobalVariable::RateUsGranted});
}

TEST_F(CDataSyncTest, ANewPlayerDropsTheNotesAndAnUnknownSignalIsRefused)
{
    NoteVariable(EGlobalVariable::RateUsGranted);
    // The same player is announced again, so it is the announcement that drops the notes, whether
    // or not the player differs.
    Boot.World.Bus.Send(CUserSetSignal(*User));
    EXPECT_FALSE(Batches.HasAnyModifiedData()) << "the notes were about the player before";

    const CLeagueRankUpSignal unrelated;
    // An unknown kind must be refused before anything is noted, or it would cause a batch by
    // itself.
    EXPECT_THROW(Batches.OnSignal(&unrelated), std::out_of_range);
    EXPECT_FALSE(Batches.HasAnyModifiedData());
}

// The base fixture is built first, so the world is running, the player is set and both handlers
// exist before the controller starts to listen.
class CDataSyncControllerTest : public CDataSyncTest
{
protected:
    CDataSyncControllerTest() { Controller.Initialize(); }

    void LoadMode(std::shared_ptr<IGameModeData> mode) { Boot.World.Bus.Send(CGameModeLoadedSignal(std::move(mode))); }

    CDataSyncController Controller{Whole, Batches, Dispatcher, Boot.World.Bus};
};

TEST_F(CDataSyncControllerTest, TheFirstModeLoadOnlyArmsAndEachLaterMomentSendsTheBatch)
{
    EstablishSession();
    SetStatus(EConnectionStatus::ServerConnected);
    NoteVariable(EGlobalVariable::RateUsGranted);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    EXPECT_EQ(Dispatcher.Records.size(), 0u) << "the first load after the start only arms";
    EXPECT_TRUE(Batches.HasAnyModifiedData());

    // A switch to the empty mode is no moment to send.
    LoadMode(std::make_shared<CNullGameMode>());
    EXPECT_EQ(Dispatcher.Records.size(), 0u);

    // Notes a variable first, because without notes no batch goes and a moment that should send
    // would look like one that does not. The difference between the two counts is what this one
    // moment sent.
    const auto sendsOn = [this](const std::function<void()>& moment)
    {
        NoteVariable(EGlobalVariable::RateUsGranted);
        const int before = Dispatcher.Count<ServerData::CModifiedDataBatchRequest>();
        moment();
        return Dispatcher.Count<ServerData::CModifiedDataBatchRequest>() - before;
    };
    EXPECT_EQ(sendsOn([this] { LoadMode(std::make_shared<CMainMenuGameMode>()); }), 1);
    EXPECT_EQ(sendsOn([this] { Boot.World.Bus.Send(CApplicationPauseSignal()); }), 1);
    EXPECT_EQ(sendsOn([this] { Boot.World.Bus.Send(CApplicationQuitSignal()); }), 1);
    EXPECT_EQ(sendsOn([this] { Boot.World.Bus.Send(CLeagueRankUpSignal()); }), 1);
    EXPECT_EQ(
        sendsOn([this] { Boot.World.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::ContractsMenu))); }), 1);
    // The note is still waiting when the settings menu closes, so the 0 comes from the menu's id
    // and not from having nothing to send.
    EXPECT_EQ(sendsOn([this] { Boot.World.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu))); }),
              0);
    Settle();
    EXPECT_EQ(Dispatcher.Count<ServerData::CUserUpdateRequest>(), 0);
}

TEST_F(CDataSyncControllerTest, NothingGoesWhileTheServerIsNotConnected)
{
    EstablishSession();
    // Online does not count as connected to the server. The direct call and both moments must hold
    // the data back, even though the session is established.
    SetStatus(EConnectionStatus::Online);
    NoteVariable(EGlobalVariable::RateUsGranted);
    EXPECT_FALSE(Controller.TrySyncDataWithServer());
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Boot.World.Bus.Send(CApplicationPauseSignal());
    Settle();
    EXPECT_TRUE(Dispatcher.Records.empty());
    EXPECT_TRUE(Batches.HasAnyModifiedData()) << "kept for when the server is back";
}

// When the dispatcher expects the server to lack the user, the whole player goes in place of the
// batch: the counts are 1 and 0 although a noted change was waiting.
TEST_F(CDataSyncControllerTest, TheWholePlayerGoesWhenTheServerMayHaveLostIt)
{
    EstablishSession();
    SetStatus(EConnectionStatus::ServerConnected);
    NoteVariable(EGlobalVariable::RateUsGranted);
    Dispatcher.ExpectingUserMissing = true;
    EXPECT_TRUE(Controller.TrySyncDataWithServer());
    Settle();
    EXPECT_EQ(Dispatcher.Count<ServerData::CUserUpdateRequest>(), 1);
    EXPECT_EQ(Dispatcher.Count<ServerData::CModifiedDataBatchRequest>(), 0);
    const auto whole = Dispatcher.Last<ServerData::CUserUpdateRequest>();
    EXPECT_EQ(whole->CommunicationToken, "session");
}

TEST_F(CDataSyncControllerTest, EveryReconnectionSendsTheWholePlayerButTheFirstConnectionDoesNot)
{
    EstablishSession();
    SetStatus(EConnectionStatus::ServerConnected);
    Settle();
    EXPECT_EQ(Dispatcher.Count<ServerData::CUserUpdateRequest>(), 0) << "the connect request carried it";

    // Each round drops the connection and restores it, and the total must equal the number of the
    // round: one update for each reconnection, not just for the first.
    for (int reconnection = 1; reconnection <= 2; ++reconnection)
    {
        SetStatus(EConnectionStatus::Offline);
        SetStatus(EConnectionStatus::ServerConnected);
        Settle();
        EXPECT_EQ(Dispatcher.Count<ServerData::CUserUpdateRequest>(), reconnection);
    }
}

TEST_F(CDataSyncControllerTest, TheWholePlayerWaitsForAnEstablishedSession)
{
    SetStatus(EConnectionStatus::ServerConnected);
    Boot.World.Bus.ProcessTask(CRequestUserUpdateTask());
    Settle();
    EXPECT_EQ(Dispatcher.Count<ServerData::CUserUpdateRequest>(), 0) << "no token and no server clock yet";

    EstablishSession();
    // The early request is not kept for later: if it were, the total below would be 2 instead of
    // 1.
    Boot.World.Bus.ProcessTask(CRequestUserUpdateTask());
    Settle();
    EXPECT_EQ(Dispatcher.Count<ServerData::CUserUpdateRequest>(), 1);
}

class CMigrationTest : public CDataSyncTest
{
protected:
    CMigrationTest()
    {
        Migration.Inject(nullptr, &Loader);
        Boot.World.Bus.Subscribe<CUserMigrationDialogSignal>(Scope, [this](const CUserMigrationDialogSignal& signal)
                                                             { Dialogs.push_back(signal); });
        // Subscribed after the base fixture has announced its player, so the count starts at 0
        // although a player was already set.
        Boot.World.Bus.Subscribe<CUserSetSignal>(Scope, [this](const CUserSetSignal&) { ++UsersSet; });
        EstablishSession();
    }

    /// The server's player: the local one as it stands.
    std::shared_ptr<const ServerData::CUserDto> RemoteUser()
    {
        // Built from the local player, so the two do not differ; the tests look at what a choice
        // sets off, not at what changes in the player.
        auto local = Boot.World.Bus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest());
        return local ? local->Data : nullptr;
    }

    // Migration keeps a pointer to the loader, so the loader is declared before it and destroyed
    // after it.
    CGameLoaderStub Loader;
    CMigrationHandler Migration{Boot.Get<CUserAuth>(), Builder, Boot.World.Bus};
    CTestScope Scope;
    std::vector<CUserMigrationDialogSignal> Dialogs;
    int UsersSet = 0;
};

TEST_F(CMigrationTest, WithoutAConflictNothingIsAsked)
{
    // A null remote player means there is no conflict, and the task must be done on return,
    // without any time being run.
    auto run = Migration.HandleMigrationAsync(CUserMigrationTask(nullptr), {});
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(Dialogs.empty());
    EXPECT_TRUE(Dispatcher.Records.empty());
}

TEST_F(CMigrationTest, EachAnswerOfThePlayerIsCarriedOut)
{
    struct SCase
    {
        EUserMigrationResult Choice;
        bool SendsLocal;
    };
    // UseLocal sends a request and leaves the player in place. The other two choices send nothing,
    // load the mode None behind the loading screen and set the player anew. Cancel thus has the
    // same outcome as UseRemote, and the dialog is raised with CanCancel false.
    for (const SCase& c : {SCase{EUserMigrationResult::UseLocal, true}, SCase{EUserMigrationResult::UseRemote, false},
                           SCase{EUserMigrationResult::Cancel, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.Choice));
        // One fixture serves all three cases, so what the case before recorded is cleared, or the
        // counts would add up.
        Dialogs.clear();
        Dispatcher.Records.clear();
        Loader.Loads.clear();
        UsersSet = 0;
        const auto remote = RemoteUser();
        ASSERT_TRUE(remote);

        auto run = Migration.HandleMigrationAsync(CUserMigrationTask(remote), {});
        ASSERT_EQ(Dialogs.size(), 1u);
        EXPECT_FALSE(Dialogs[0].CanCancel);
        ASSERT_TRUE(Dialogs[0].RemoteUser);
        Boot.RunFor(0.1);
        EXPECT_FALSE(run.IsDone()) << "waits for the player";

        // The signal carries the callback that lets the waiting task go on. The fixture kept a
        // copy of the signal, so the answer can come well after it was sent.
        Dialogs[0].ResolveAction(c.Choice);
        ASSERT_TRUE(Boot.RunUntil([&] { return run.IsDone(); }, 1));
        EXPECT_FALSE(run.IsFaulted());
        if (c.SendsLocal)
        {
            ASSERT_EQ(Dispatcher.Count<ServerData::CUseLocalUserRequest>(), 1);
            EXPECT_EQ(Dispatcher.Last<ServerData::CUseLocalUserRequest>()->CommunicationToken, "session");
            EXPECT_TRUE(Dispatcher.Records.back()->ExecuteImmediately);
            EXPECT_TRUE(Loader.Loads.empty()) << "the local player stays";
            EXPECT_EQ(UsersSet, 0);
        }
        else
        {
            EXPECT_TRUE(Dispatcher.Records.empty());
            // The running mode is left behind the loading screen before the player is replaced.
            EXPECT_EQ(Loader.Loads, (std::vector{std::pair{EGameMode::None, true}}));
            EXPECT_EQ(UsersSet, 1);
        }
    }
}

TEST_F(CMigrationTest, ALoadThatFailsLeavesTheLocalPlayerAndFailsTheMigration)
{
    Loader.Fails = true;
    auto run = Migration.HandleMigrationAsync(CUserMigrationTask(RemoteUser()), {});
    ASSERT_EQ(Dialogs.size(), 1u);
    Dialogs[0].ResolveAction(EUserMigrationResult::UseRemote);
    ASSERT_TRUE(Boot.RunUntil([&] { return run.IsDone(); }, 1));
    // The load was asked for once and failed. For the player to stay, the load has to be awaited
    // before the replacement, so that its failure keeps that step from being reached.
    EXPECT_EQ(Loader.Loads.size(), 1u);
    EXPECT_THROW(run.Result(), Platform::CReportedFailure) << "whoever awaits the migration learns that it failed";
    EXPECT_EQ(UsersSet, 0) << "the server's player is not put in place behind the missing-files screen";
}

TEST_F(CMigrationTest, ClosingTheGameWhileTheDialogIsOpenEndsTheWait)
{
    Platform::CCancellationSource source;
    auto run = Migration.HandleMigrationAsync(CUserMigrationTask(RemoteUser()), source.Token());
    Boot.RunFor(0.1);
    // No answer is ever given here, so the wait has to watch the token as well as the dialog, or
    // the task would stay open. It must end as cancelled, with nothing sent and no mode loaded.
    source.Cancel();
    ASSERT_TRUE(Boot.RunUntil([&] { return run.IsDone(); }, 1));
    EXPECT_TRUE(run.IsCancelled());
    EXPECT_TRUE(Dispatcher.Records.empty());
    EXPECT_TRUE(Loader.Loads.empty());
}

} // namespace
