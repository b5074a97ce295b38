/*
 * Runs provider sign-in for the player's account as a chain of coroutines. TrySignInAsync holds an
 * input lock while a provider token is fetched, sent to the server and turned into a link, a
 * restart or a choice between two saves. The stored auth uid and the set of logged services are
 * the state shared with the rest of the game, and they change only after the server has confirmed
 * a link or when InitAuth is called from outside. Exceptions from any step climb to
 * TrySignInAsync, which swallows cancellation and logs the rest. Inject must have run before a
 * sign-in starts.
 */
#include "game/account/AuthService.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/events/WaitForSignal.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScopedInputLock.h"
#include "engine/services/SignInResult.h"
#include "data/net/hits/AccountHits.h"
#include "data/net/hits/ConnectHits.h"
#include "services/auth/AppleSignIn.h"
#include "services/auth/AuthUidStorage.h"
#include "services/auth/FacebookService.h"
#include "services/auth/GoogleSignIn.h"
#include "services/platform/DeviceIdentifier.h"
#include "game/input/InputLock.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/info/UserIdentification.h"
#include "game/sync/connection/MigrationHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"

#include <stdexcept>

namespace Morvik
{

using OrvaneEngine::SSignInResult;
using ServerData::EAuthType;

namespace AuthServiceDetail
{

// Being noreturn, it lets a switch end in its default case with no value to return, so the code
// after the switch runs only for a known provider.
[[noreturn]] void ThrowUnknownAuthType()
{
    throw std::out_of_range("authType");
}

// Called after the awaits whose results lead to changes of the account. The exception unwinds to
// TrySignInAsync, so a reply or an answer that arrives after a cancellation changes nothing.
void ThrowIfCancelled(const Platform::CCancellationSource& cts)
{
    if (cts.IsCancellationRequested())
    {
        throw Platform::CTaskCancelled();
    }
}

} // namespace AuthServiceDetail

// Only the uid storage and the device identifier arrive here. InitAuth, GetAuthData,
// GetAuthUidOrDefault and IsSignedIn need nothing more, so they work before Inject; the sign-in
// path does not.
CAuthService::CAuthService(Tessaro::CAuthUidStorage& authUidStorage, Tessaro::CDeviceIdentifier& deviceIdentifier)
    : _authUidStorage(authUidStorage),
      _deviceIdentifier(deviceIdentifier),
      _inputLock(std::make_unique<CInputLock>(InputLockName, EInputLockLayer::Default, true))
{
}

// Defined here and not in the header because unique_ptr needs the complete CInputLock type to
// delete it, and the header only forward-declares that class.
CAuthService::~CAuthService() = default;

void CAuthService::Inject(CServerUserHandler& serverUserHandler, Tessaro::IFacebookService& facebookService, CUserProvider& userProvider,
                          Tessaro::IGoogleSignIn& googleSignIn, Tessaro::IAppleSignIn& appleSignIn, OrvaneEngine::CEventSystem& eventSystem,
                          OrvaneEngine::ICtsProvider& ctsProvider, CHitBuilder& hitBuilder, OrvaneEngine::IEventBus& eventBus)
{
    _serverUserHandler = &serverUserHandler;
    _facebookService = &facebookService;
    _userProvider = &userProvider;
    _googleSignIn = &googleSignIn;
    _appleSignIn = &appleSignIn;
    _eventSystem = &eventSystem;
    _ctsProvider = &ctsProvider;
    _hitBuilder = &hitBuilder;
    _eventBus = &eventBus;
}

const std::string& CAuthService::GetAuthUidOrDefault() const
{
    return _authUidStorage.AuthUid();
}

// The uid and the service list describe one account, so they are written together. IsSignedIn
// answers from the list stored here.
void CAuthService::InitAuth(const std::string& userAuthUid, std::span<const EAuthType> loggedServices)
{
    _authUidStorage.SetAuthUid(userAuthUid);
    _loggedServices.Replace(loggedServices);
}

ServerData::CAuthDataRequestDto CAuthService::GetAuthData() const
{
    return {_authUidStorage.AuthUid(), _deviceIdentifier.Id()};
}

// The entry point and the only place where sign-in errors are caught. Nothing is rethrown from the
// handlers, so a caller that awaits this learns the outcome from the completion signal and not
// from an exception.
Platform::CTask<> CAuthService::TrySignInAsync(EAuthType authType)
{
    // A local of the coroutine lives across its awaits, so input stays held through the provider's
    // step, the server calls and the player's choice, and is released on each way out, exceptions
    // included.
    OrvaneEngine::CScopedInputLock hold(*_eventSystem, *_inputLock);
    try
    {
        // One source serves the whole attempt. It is passed on as a shared_ptr by value, so each
        // nested coroutine keeps it alive for itself.
        std::shared_ptr<Platform::CCancellationSource> cts = _ctsProvider->GetNewLinkedCts();
        SSignInResult signIn = co_await SignInWithProvider(authType);
        co_await ServerLogin(authType, std::move(signIn), cts);
    }
    catch (const Platform::CTaskCancelled&)
    {
        // A reset of the game ends the sign-in without a word.
    }
    catch (...)
    {
        Platform::LogCurrentException(Platform::Format("Signing in with {0}", Platform::EnumName(authType)));
    }
}

// Gives a result only when the provider returned a token. An unknown type or an empty token
// throws, so ServerLogin never has to handle a sign-in without a credential.
Platform::CTask<SSignInResult> CAuthService::SignInWithProvider(EAuthType authType)
{
    std::optional<SSignInResult> signIn;
    switch (authType)
    {
    case EAuthType::Google:
        signIn = co_await _googleSignIn->SignInAndGetToken();
        break;
    case EAuthType::Meta:
        signIn = co_await _facebookService->TryLogin(_ctsProvider->Token());
        break;
    case EAuthType::Apple:
        signIn = co_await _appleSignIn->SignInAndGetToken();
        break;
    default:
        AuthServiceDetail::ThrowUnknownAuthType();
    }
    // The default case throws, so the optional holds a value here whichever case ran.
    if (signIn->Token.empty())
    {
        throw std::runtime_error("Service login failed");
    }
    // The dereferenced optional is an lvalue, so without the move the token and user id would be
    // copied.
    co_return std::move(*signIn);
}

// The runtime type of the reply decides what follows: a pending deletion is cancelled and the
// sign-in restarted, a conflict goes to the player, and a finished link is stored and announced.
// Each branch returns or ends the task, so one reply takes one path.
Platform::CTask<> CAuthService::ServerLogin(EAuthType authType, SSignInResult signIn, std::shared_ptr<Platform::CCancellationSource> cts)
{
    auto request = std::make_shared<ServerData::CAuthInfoRequest>(authType, signIn.Token, _authUidStorage.AuthUid(), signIn.UserId);
    auto reply = co_await _hitBuilder->GetBuilder(request).SetExecuteImmediately().BuildAndSendAsync<ServerData::CResponseHit>();
    AuthServiceDetail::ThrowIfCancelled(*cts);
    // Leaves before anything local has changed: the stored uid and services stay as they were, and
    // no completion signal is sent.
    if (reply.ErrorCode() || !reply.Response())
    {
        co_return;
    }
    const auto& response = reply.Response();
    if (std::dynamic_pointer_cast<ServerData::CAccountDeletionPendingResponse>(response))
    {
        auto cancel = std::make_shared<ServerData::CCancelAccountDeletionOfServiceAuthRequest>(authType, signIn.Token, signIn.UserId);
        auto cancelled = co_await _hitBuilder->GetBuilder(cancel).SetExecuteImmediately().BuildAndSendAsync<ServerData::CResponseHit>();
        // Only a kept account can be signed in to; that sign-in announces the outcome and pays the reward, once.
        if (cancelled.ErrorCode() || !cancelled.Response())
        {
            Platform::LogError("Signing in with {}: the account's deletion could not be cancelled", Platform::EnumName(authType));
            co_return;
        }
        // Starts the whole attempt again, provider step included, instead of reusing this token.
        // Forget detaches it, so this task ends without waiting and sends no signal of its own.
        TrySignInAsync(authType).Forget();
        co_return;
    }
    if (auto conflict = std::dynamic_pointer_cast<ServerData::CAuthInfoResponse>(response))
    {
        co_await ResolveConflict(authType, std::move(signIn), std::make_shared<ServerData::CAuthInfoResponse>(conflict->ConflictingUser),
                                 cts);
        co_return;
    }
    if (auto link = std::dynamic_pointer_cast<ServerData::CLinkAccountResponse>(response))
    {
        const ServerData::CAuthDataResponseDto newAuth = link->NewAuth.value_or(ServerData::CAuthDataResponseDto());
        const auto& services = newAuth.LoggedServices();
        // A missing list becomes an empty span. The span only borrows the list, so newAuth has to
        // stay a named local until InitAuth returns.
        InitAuth(newAuth.UserAuthUid(), services ? std::span<const EAuthType>(*services) : std::span<const EAuthType>());
        PostProcessIdentity(authType, signIn);
        Complete(true, true, authType);
    }
}

// Nothing is stored until the player has chosen and the server has accepted the link. If
// ConfirmLink throws, the uid and the services still describe the account the player had before.
Platform::CTask<> CAuthService::ResolveConflict(EAuthType authType, SSignInResult signIn,
                                                std::shared_ptr<const ServerData::CAuthInfoResponse> conflict,
                                                std::shared_ptr<Platform::CCancellationSource> cts)
{
    const EUserMigrationResult answer = co_await AskPlayer(conflict, cts);
    if (answer == EUserMigrationResult::Cancel)
    {
        // The provider's session is ended as well, since the identity was not linked. The signal
        // then reports neither success nor reward.
        SignOut(authType);
        Complete(false, false, authType);
        co_return;
    }
    // AskPlayer never returns None and Cancel has already left, so any answer other than UseRemote
    // keeps the local save.
    const bool useRemoteUser = answer == EUserMigrationResult::UseRemote;
    // signIn goes in as a copy because PostProcessIdentity still needs its user id afterwards.
    auto link = co_await ConfirmLink(authType, signIn, useRemoteUser, cts);
    PostProcessIdentity(authType, signIn);
    const ServerData::CAuthDataResponseDto newAuth = link->NewAuth.value_or(ServerData::CAuthDataResponseDto());
    const auto& services = newAuth.LoggedServices();
    InitAuth(newAuth.UserAuthUid(), services ? std::span<const EAuthType>(*services) : std::span<const EAuthType>());
    if (!useRemoteUser)
    {
        Complete(true, true, authType);
        co_return;
    }
    _authUidStorage.SetAuthUid(newAuth.UserAuthUid());
    auto remoteUser = std::make_shared<const ServerData::CUserDto>(conflict->ConflictingUser.value_or(ServerData::CUserDto()));
    if (remoteUser->ServerUserDto())
    {
        // The handler gets its own copy, since remoteUser is const and is also handed to the load
        // task below. It is set first, so the server data is in place when that task runs.
        _serverUserHandler->SetServerData(std::make_shared<ServerData::CServerUserDto>(*remoteUser->ServerUserDto()));
    }
    // Awaited, so success is announced only after the remote user's load task has finished. A
    // cancellation or failure here skips the signal.
    co_await _eventBus->ProcessTaskAsync(CLoadRemoteUserTask(remoteUser), cts->Token());
    // A remote account brings its own progress: no sign-in reward for it.
    Complete(true, false, authType);
}

// Turns the dialog's callback into an awaitable answer: the callback writes a shared value, and
// the coroutine polls until it is no longer None.
Platform::CTask<EUserMigrationResult> CAuthService::AskPlayer(std::shared_ptr<const ServerData::CAuthInfoResponse> conflict,
                                                              std::shared_ptr<Platform::CCancellationSource> cts)
{
    // Shared with the callback because the dialog may outlive this coroutine. After a
    // cancellation, a late answer still writes to live memory and is ignored.
    auto answer = std::make_shared<EUserMigrationResult>(EUserMigrationResult::None);
    auto remoteUser = std::make_shared<ServerData::CUserDto>(conflict->ConflictingUser.value_or(ServerData::CUserDto()));
    _eventBus->Send(CUserMigrationDialogSignal(std::move(remoteUser), true, [answer](EUserMigrationResult result) { *answer = result; }));
    co_await OrvaneEngine::Detail::PollUntil([answer] { return *answer != EUserMigrationResult::None; }, cts->Token());
    AuthServiceDetail::ThrowIfCancelled(*cts);
    co_return *answer;
}

// Sends the player's choice to the server and returns the reply, which is never null: an error or
// an empty reply throws and ends the sign-in in TrySignInAsync's log.
Platform::CTask<std::shared_ptr<ServerData::CLinkAccountResponse>>
CAuthService::ConfirmLink(EAuthType authType, SSignInResult signIn, bool useRemoteUser, std::shared_ptr<Platform::CCancellationSource> cts)
{
    auto request =
        std::make_shared<ServerData::CLinkAccountRequest>(authType, signIn.Token, _authUidStorage.AuthUid(), signIn.UserId, useRemoteUser);
    auto reply = co_await _hitBuilder->GetBuilder(request).SetExecuteImmediately().BuildAndSendAsync<ServerData::CLinkAccountResponse>();
    AuthServiceDetail::ThrowIfCancelled(*cts);
    if (reply.ErrorCode() || !reply.Response())
    {
        // The token stays out of the message: it is the player's credential with the provider.
        throw std::runtime_error(Platform::Format("Linking the {0} account failed", Platform::EnumName(authType)));
    }
    co_return reply.Response();
}

// Only a Meta sign-in leaves an id on the user. A user that is not set yet is logged and not
// passed on, so the link the server has already made can still be stored and announced.
void CAuthService::PostProcessIdentity(EAuthType authType, const SSignInResult& signIn)
{
    if (authType != EAuthType::Meta)
    {
        return;
    }
    try
    {
        _userProvider->User().Identification().SetFacebookUserId(signIn.UserId);
    }
    catch (const CUserNotSetException& error)
    {
        Platform::LogError("{}", error.what());
    }
}

// Meta has its own empty case, so cancelling a conflict for it goes on to the completion signal
// instead of throwing as an unknown type.
void CAuthService::SignOut(EAuthType authType)
{
    switch (authType)
    {
    case EAuthType::Apple:
        _appleSignIn->SignOut();
        break;
    case EAuthType::Google:
        _googleSignIn->SignOut();
        break;
    case EAuthType::Meta:
        break;
    default:
        AuthServiceDetail::ThrowUnknownAuthType();
    }
}

// The flags come in three pairs: true and true for a link that keeps the local save, true and
// false for a switch to the remote one, false and false when the player cancels.
void CAuthService::Complete(bool isSuccess, bool receiveReward, EAuthType authType)
{
    _eventBus->Send(CUserAuthCompletedSignal(isSuccess, receiveReward, authType));
}

} // namespace Morvik
