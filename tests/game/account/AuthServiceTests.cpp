/*
 * Drives an account sign-in step by step, with fake providers handing out tokens and a dispatcher
 * that holds each request until the test answers it. A sign-in runs as a task: it takes a token,
 * asks the server, and the answer leads to an immediate link, a migration dialog or the cancelling
 * of a pending deletion. After an answer or a dialog choice the tests step a few frames, because
 * the task goes on only as the scheduler runs. The outcome is then read from the signals the
 * fixture collects, the stored uid, the linked services and the input lock.
 */
#include "game/account/AuthService.h"

#include "platform/scene/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/services/PlayerPrefs.h"
#include "data/net/hits/AccountHits.h"
#include "data/net/hits/ConnectHits.h"
#include "services/auth/AppleSignIn.h"
#include "services/auth/AuthUidStorage.h"
#include "services/auth/FacebookService.h"
#include "services/auth/GoogleSignIn.h"
#include "services/platform/DeviceIdentifier.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/info/UserIdentification.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/connection/MigrationHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"
#include "support/FrameSteps.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace
{

using namespace Morvik;
using MorvikTest::CPlayerWorld;

// An empty owner whose only use is to bound the lifetime of the fixture's bus subscriptions.
class CScope final : public Platform::CLifetimeOwner
{
};
using OrvaneEngine::SSignInResult;
using ServerData::EAuthType;

/// Keeps the requests; the test answers them in order, as the server would.
class CAnsweringDispatcher final : public IHitDispatcher
{
public:
    // Only queues the record, so a sign-in stays suspended at its request and the test can look at
    // the state in between.
    void Enqueue(std::shared_ptr<const CHitRecord> record) override { Pending.push_back(std::move(record)); }
    bool IsProcessingAnyData() const override { return !Pending.empty(); }
    bool IsExpectingUserMissingFromDatabase() const override { return false; }
    void ExpireSessionTokenTimeout() override {}

    /// Answers the oldest request and returns it.
    std::shared_ptr<ServerData::CRequestHit> Answer(std::shared_ptr<ServerData::CResponseHit> response)
    {
        // The record leaves the queue before its callback runs, so a follow-up request sent from
        // the callback is queued behind whatever still waits and is not mistaken for this one.
        auto record = Take();
        record->OnSuccess(response);
        return record->Hit;
    }
    std::shared_ptr<ServerData::CRequestHit> Fail(EErrorCode code)
    {
        auto record = Take();
        record->OnFail(code);
        return record->Hit;
    }

    // Oldest request at the front. A test that expects no request checks that this is empty.
    std::deque<std::shared_ptr<const CHitRecord>> Pending;
    std::vector<std::shared_ptr<ServerData::CRequestHit>> Sent;

private:
    // Needs a pending request. The local shared pointer keeps the record alive through the
    // callback after the queue has dropped it.
    std::shared_ptr<const CHitRecord> Take()
    {
        EXPECT_FALSE(Pending.empty());
        auto record = Pending.front();
        Pending.pop_front();
        Sent.push_back(record->Hit);
        return record;
    }
};

// One fake serves both the Google and the Apple interface, since the two ask for the same three
// methods.
template <class TBase>
class CFakeSignIn final : public TBase
{
public:
    bool IsSignedIn() const override { return false; }
    // Finishes without waiting for anything, so the first thing a sign-in waits for on the outside
    // is the dispatcher. A test can change Result between two sign-ins, for example to an empty
    // token.
    Platform::CTask<SSignInResult> SignInAndGetToken() override { co_return Result; }
    void SignOut() override { ++SignOuts; }

    SSignInResult Result{"store-user", "store-token"};
    int SignOuts = 0;
};

class CFakeFacebook final : public Tessaro::IFacebookService
{
public:
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    // Uses its own user and token, so a request built from the wrong provider's result shows up in
    // the expectations.
    Platform::CTask<SSignInResult> TryLogin(Platform::CCancellationToken) override { co_return SSignInResult("fb-user", "fb-token"); }
};

class CLinkedCts final : public OrvaneEngine::ICtsProvider
{
public:
    Platform::CCancellationToken Token() const override { return Game.Token(); }
    // Hands the new source to the caller and keeps a bare pointer to it, through which a test can
    // cancel a running sign-in. The source isn't tied to Game here, so cancelling Game would not
    // reach it.
    std::unique_ptr<Platform::CCancellationSource> GetNewLinkedCts() override
    {
        auto source = std::make_unique<Platform::CCancellationSource>();
        Linked = source.get();
        return source;
    }

    Platform::CCancellationSource Game;
    // Not owned: it is valid only while the caller of GetNewLinkedCts keeps the source, so use it
    // only during a sign-in.
    Platform::CCancellationSource* Linked = nullptr;
};

/// The preferences of the world's data folder, open for as long as the services that read them.
struct SOpenPrefs
{
    explicit SOpenPrefs(const std::filesystem::path& folder) { OrvaneEngine::CPlayerPrefs::Open(folder); }
    ~SOpenPrefs() { OrvaneEngine::CPlayerPrefs::Close(); }
};

// Takes the source by value so that the coroutine's frame holds its own copy. The copy shares its
// result with the fixture's RemoteLoad, which is how SetResult there ends this wait.
Platform::CTask<> WaitForLoad(Platform::CCompletionSource<bool> loaded)
{
    co_await loaded.Wait();
}

// The server's answer for a finished link: the uid to store and the full list of linked services.
// It fits both the first question, when there is no conflict, and the link request after a
// migration choice.
std::shared_ptr<ServerData::CLinkAccountResponse> LinkTo(std::string uid, std::vector<EAuthType> services)
{
    return std::make_shared<ServerData::CLinkAccountResponse>(ServerData::CAuthDataResponseDto(std::move(uid), std::move(services)));
}

/// The auth service over a player, a dispatcher the test answers, and sign-ins that always hand out a token.
class CAuthServiceTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is constructed before World, so the step function captures only this and may run
    // only once the members exist.
    CAuthServiceTest() : CFrameSteps([this](float seconds) { World.Scheduler.Step(seconds); })
    {
        // The world is started and its user announced before Inject, which already takes services
        // from that world.
        World.Start();
        World.Bus.Send(CUserSetSignal(World.Get<CUser>()));
        Auth.Inject(ServerUser, Facebook, World.Get<CUserProvider>(), Google, Apple, Events, Cts, Builder, World.Bus);
        World.Bus.Subscribe<CUserAuthCompletedSignal>(Scope,
                                                      [this](const CUserAuthCompletedSignal& signal) { Completed.push_back(signal); });
        World.Bus.Subscribe<CUserMigrationDialogSignal>(Scope, [this](const CUserMigrationDialogSignal& signal)
                                                        { Dialog = signal.ResolveAction; });
        // The handler is a plain function that records the user at once and returns the waiting
        // task. A test can therefore see that the load was asked for while the load itself is
        // still open.
        World.Bus.AddAsyncTaskHandler<CLoadRemoteUserTask>(
            [this](const CLoadRemoteUserTask& task, Platform::CCancellationToken) -> Platform::CTask<>
            {
                LoadedUsers.push_back(task.RemoteUser);
                return WaitForLoad(RemoteLoad);
            });
    }

    // Starts the sign-in without waiting for it and steps three frames, enough for it to reach its
    // first request or to give up.
    void SignIn(EAuthType type)
    {
        Auth.TrySignInAsync(type).Forget();
        Frames(3);
    }
    // An answer that carries a remote player instead of a link. It makes the service ask through
    // the migration dialog.
    std::shared_ptr<ServerData::CAuthInfoResponse> Conflict()
    {
        ServerData::CUserDto remote;
        return std::make_shared<ServerData::CAuthInfoResponse>(remote);
    }
    bool Locked() const { return Events.IsInputLocked(); }

    CPlayerWorld World;
    // Declared after World, whose folder it opens, and before Storage and Auth. Members are
    // destroyed in reverse order, so the preferences close only after those two are gone.
    SOpenPrefs Prefs{World.SaveFolder.Path};
    CScope Scope;
    Platform::CScene Scene{"Base"};
    OrvaneEngine::CEventSystem& Events = Scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
    CAnsweringDispatcher Dispatcher;
    CLinkedCts Cts;
    CHitBuilder Builder{World.Get<CUserAuth>(), Dispatcher, Cts, World.Get<IServerTime>()};
    CServerUserHandler ServerUser{World.Bus};
    CFakeSignIn<Tessaro::IGoogleSignIn> Google;
    CFakeSignIn<Tessaro::IAppleSignIn> Apple;
    CFakeFacebook Facebook;
    Tessaro::CAuthUidStorage Storage{false};
    Tessaro::CDeviceIdentifier Device;
    CAuthService Auth{Storage, Device};
    std::vector<CUserAuthCompletedSignal> Completed;
    // The resolve action of the latest migration dialog; calling it stands for the player's
    // choice.
    std::function<void(EUserMigrationResult)> Dialog;
    std::vector<std::shared_ptr<const ServerData::CUserDto>> LoadedUsers;
    // Keeps a remote player's load open until the test sets its result.
    Platform::CCompletionSource<bool> RemoteLoad;
};

TEST_F(CAuthServiceTest, AFreshInstallIsSignedInToNothingAndSendsNoUidWithTheDeviceId)
{
    for (EAuthType type : {EAuthType::DeviceId, EAuthType::Google, EAuthType::Meta, EAuthType::Apple})
    {
        EXPECT_FALSE(Auth.IsSignedIn(type));
    }
    EXPECT_EQ(Auth.GetAuthData().UserAuthUid(), "");
    EXPECT_EQ(Auth.GetAuthData().DeviceId(), Device.Id());
    EXPECT_FALSE(Device.Id().empty());

    const std::vector<EAuthType> linked{EAuthType::DeviceId, EAuthType::Meta};
    Auth.InitAuth("uid-1", linked);
    EXPECT_TRUE(Auth.IsSignedIn(EAuthType::Meta));
    EXPECT_FALSE(Auth.IsSignedIn(EAuthType::Google));
    // An empty list is a valid answer too: it must clear the Meta link made by the call before,
    // not leave it in place.
    Auth.InitAuth("uid-1", {});
    EXPECT_FALSE(Auth.IsSignedIn(EAuthType::Meta)) << "the server's list replaces the set";
}

TEST_F(CAuthServiceTest, TheUidIsKeptUnderItsKeyInAPreferencesFileOnlyItsOwnerCanReadOrWrite)
{
    namespace fs = std::filesystem;
    Auth.InitAuth("uid-7", {});
    const fs::path file = World.SaveFolder.Path / std::string(OrvaneEngine::CPlayerPrefs::FileName);
    ASSERT_TRUE(fs::exists(file)) << "written at once, not at the close";
    // The mask drops the special bits, so exactly read and write for the owner must remain, which
    // is 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // Closing and opening again forces the value to come from the file and not from memory.
    OrvaneEngine::CPlayerPrefs::Close();
    OrvaneEngine::CPlayerPrefs::Open(World.SaveFolder.Path);
    // The key is spelled out here instead of taken from its constant: a changed constant would
    // lose the uid of existing installs, and this line would fail.
    EXPECT_EQ(OrvaneEngine::CPlayerPrefs::GetString("app_auid"), "uid-7");
    EXPECT_EQ(Tessaro::CAuthUidStorage(false).AuthUid(), "uid-7") << "the next start reads it back";
    EXPECT_EQ(Tessaro::CAuthUidStorage(true).AuthUid(), "") << "a player deleted on the server in this run starts without it";
}

TEST_F(CAuthServiceTest, AnIdentityLinkedAtOnceStoresTheNewUidAndAnnouncesOneRewardedSuccess)
{
    Auth.InitAuth("old-uid", {});
    SignIn(EAuthType::Meta);
    EXPECT_TRUE(Locked()) << "no second sign-in while one runs";
    // Answering the first question with a link means there was no conflict, so no dialog and no
    // second request follow.
    auto asked = std::dynamic_pointer_cast<ServerData::CAuthInfoRequest>(Dispatcher.Answer(LinkTo("new-uid", {EAuthType::Meta})));
    Frames(3);

    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->OtherServiceToken, "fb-token");
    EXPECT_EQ(asked->ServiceId, "fb-user");
    // The question must carry the uid from before the link, although the new one has replaced it
    // by the time this is checked.
    EXPECT_EQ(asked->UserAuthUid, "old-uid");
    EXPECT_EQ(OrvaneEngine::CPlayerPrefs::GetString(Tessaro::CAuthUidStorage::AuthUidKey), "new-uid");
    EXPECT_TRUE(Auth.IsSignedIn(EAuthType::Meta));
    EXPECT_EQ(World.Get<CUser>().Identification().GetFacebookUserId(), "fb-user");
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_TRUE(Completed[0].IsSuccess);
    EXPECT_TRUE(Completed[0].ReceiveReward);
    EXPECT_EQ(Completed[0].AuthType, EAuthType::Meta);
    EXPECT_FALSE(Locked());
}

TEST_F(CAuthServiceTest, TheMigrationChoiceDecidesTheLinkTheRemotePlayerAndTheReward)
{
    struct SCase
    {
        EUserMigrationResult Choice;
        bool Linked;
        bool UseRemote;
        bool Success;
        bool Reward;
        // How often the provider is signed out in the case. Only a cancelled choice does so,
        // because the provider's account then stays unlinked.
        int SignOuts;
    };
    for (const SCase& c : {SCase{EUserMigrationResult::UseLocal, true, false, true, true, 0},
                           SCase{EUserMigrationResult::UseRemote, true, true, true, false, 0},
                           SCase{EUserMigrationResult::Cancel, false, false, false, false, 1}})
    {
        SCOPED_TRACE(static_cast<int>(c.Choice));
        // The cases share one fixture, so what the last one recorded is cleared, and InitAuth puts
        // back the local uid and an empty set of services.
        Completed.clear();
        LoadedUsers.clear();
        Dispatcher.Sent.clear();
        Google.SignOuts = 0;
        Auth.InitAuth("local-uid", {});
        SignIn(EAuthType::Google);
        Dispatcher.Answer(Conflict());
        Frames(3);
        ASSERT_TRUE(Dialog);
        Dialog(c.Choice);
        Frames(3);
        // A cancelled choice sends no link request, so there is nothing to answer and the uid
        // stays "local-uid".
        if (c.Linked)
        {
            auto link =
                std::dynamic_pointer_cast<ServerData::CLinkAccountRequest>(Dispatcher.Answer(LinkTo("linked-uid", {EAuthType::Google})));
            ASSERT_TRUE(link);
            EXPECT_EQ(link->UseRemoteUser, c.UseRemote);
            Frames(3);
        }
        EXPECT_EQ(LoadedUsers.size(), c.UseRemote ? 1u : 0u);
        if (c.UseRemote)
        {
            EXPECT_TRUE(Completed.empty()) << "announced only once the remote player is loaded";
            RemoteLoad.SetResult(true);
            Frames(3);
        }
        ASSERT_EQ(Completed.size(), 1u);
        EXPECT_EQ(Completed[0].IsSuccess, c.Success);
        EXPECT_EQ(Completed[0].ReceiveReward, c.Reward);
        EXPECT_EQ(Google.SignOuts, c.SignOuts);
        EXPECT_EQ(Auth.GetAuthUidOrDefault(), c.Linked ? "linked-uid" : "local-uid");
        EXPECT_EQ(Auth.IsSignedIn(EAuthType::Google), c.Linked);
        EXPECT_FALSE(Locked());
        // The used source is already completed; a fresh one keeps a later case's load open until
        // the test ends it.
        RemoteLoad = {};
    }
}

TEST_F(CAuthServiceTest, AnAccountPendingDeletionIsKeptThenSignedInOnceWithOneReward)
{
    SignIn(EAuthType::Apple);
    Dispatcher.Answer(std::make_shared<ServerData::CAccountDeletionPendingResponse>());
    Frames(3);
    // The cancel request follows the pending answer directly, with no dialog in between.
    auto cancel = std::dynamic_pointer_cast<ServerData::CCancelAccountDeletionOfServiceAuthRequest>(
        Dispatcher.Answer(std::make_shared<ServerData::CCancelAccountDeletionOfServiceAuthResponse>()));
    Frames(3);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->ServiceToken, "store-token");
    EXPECT_TRUE(Completed.empty()) << "nothing is announced before the account is linked";

    ASSERT_EQ(Dispatcher.Pending.size(), 1u) << "the second sign-in asks again";
    EXPECT_TRUE(std::dynamic_pointer_cast<ServerData::CAuthInfoRequest>(Dispatcher.Pending.front()->Hit));
    // The second sign-in ends as an ordinary link. The single entry in Completed below proves that
    // the first sign-in made no announcement of its own.
    Dispatcher.Answer(LinkTo("kept-uid", {EAuthType::Apple}));
    Frames(3);
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_TRUE(Completed[0].ReceiveReward);
    EXPECT_EQ(Auth.GetAuthUidOrDefault(), "kept-uid");
}

TEST_F(CAuthServiceTest, AFailedDeletionCancelStartsNoSecondSignInAndAnnouncesNothing)
{
    SignIn(EAuthType::Apple);
    Dispatcher.Answer(std::make_shared<ServerData::CAccountDeletionPendingResponse>());
    Frames(3);
    Dispatcher.Fail(EErrorCode::Timeout);
    // More frames than the usual three, so that a second sign-in started late would still show up
    // in Pending.
    Frames(10);
    EXPECT_TRUE(Dispatcher.Pending.empty());
    EXPECT_TRUE(Completed.empty());
    EXPECT_FALSE(Locked());
}

TEST_F(CAuthServiceTest, FailuresBeforeOrAtTheServerAnnounceNothingAndReleaseTheLock)
{
    // No token from the provider, or a type it cannot sign in: no request at all.
    Google.Result = SSignInResult("store-user", "");
    SignIn(EAuthType::Google);
    // The provider's token plays no part here: the device id has no provider to sign in with.
    SignIn(EAuthType::DeviceId);
    EXPECT_TRUE(Dispatcher.Pending.empty());

    // The server's error to the first question, and a link that fails after the player chose.
    Google.Result = SSignInResult("store-user", "store-token");
    SignIn(EAuthType::Google);
    Dispatcher.Fail(EErrorCode::ServerUnreachable);
    Frames(3);
    SignIn(EAuthType::Google);
    Dispatcher.Answer(Conflict());
    Frames(3);
    Dialog(EUserMigrationResult::UseLocal);
    Frames(3);
    Dispatcher.Fail(EErrorCode::Timeout);
    Frames(3);

    EXPECT_TRUE(Completed.empty());
    // InitAuth is not called in this test, so an empty uid shows that none of the failed attempts
    // stored one.
    EXPECT_EQ(Auth.GetAuthUidOrDefault(), "");
    EXPECT_FALSE(Locked());
}

TEST_F(CAuthServiceTest, AGameResetWhileThePlayerChoosesEndsTheSignInSilently)
{
    SignIn(EAuthType::Google);
    Dispatcher.Answer(Conflict());
    Frames(3);
    ASSERT_TRUE(Cts.Linked);
    // Cancels while the task waits for the dialog, with no request in flight.
    Cts.Linked->Cancel();
    Frames(3);
    // The player's answer comes after the cancel. It must neither send a link request nor announce
    // anything.
    Dialog(EUserMigrationResult::UseLocal);
    Frames(3);
    EXPECT_TRUE(Dispatcher.Pending.empty());
    EXPECT_TRUE(Completed.empty());
    EXPECT_FALSE(Locked());
}

} // namespace
