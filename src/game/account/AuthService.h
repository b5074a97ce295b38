#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "engine/events/Event.h"
#include "services/auth/AuthService.h"
#include "services/auth/LoggedAuthServices.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
struct SSignInResult;
} // namespace OrvaneEngine

namespace ServerData
{
class CAuthInfoResponse;
class CLinkAccountResponse;
} // namespace ServerData

namespace Tessaro
{
class CAuthUidStorage;
class CDeviceIdentifier;
class IAppleSignIn;
class IFacebookService;
class IGoogleSignIn;
} // namespace Tessaro

namespace Morvik
{

class CHitBuilder;
class CInputLock;
class CServerUserHandler;
class CUserProvider;
enum class EUserMigrationResult : int;

/// Ties the player's game-server account to a Google, Apple or Facebook identity. A sign-in asks the provider for
/// a token, asks the server which account the identity belongs to, and links it to this account at once or, when it
/// belongs to another one, lets the player choose which of the two saves to keep. Each outcome is announced as
/// CUserAuthCompletedSignal; failures are logged and announce nothing.
class CAuthService final : public Platform::CLifetimeOwner, public Tessaro::IAuthService
{
public:
    static constexpr const char* InputLockName = "AuthServiceLock";

    CAuthService(Tessaro::CAuthUidStorage& authUidStorage, Tessaro::CDeviceIdentifier& deviceIdentifier);
    ~CAuthService() override;

    /// The sign-in's own dependencies, which reach back to the server connection that reads the uid from here.
    void Inject(CServerUserHandler& serverUserHandler, Tessaro::IFacebookService& facebookService, CUserProvider& userProvider,
                Tessaro::IGoogleSignIn& googleSignIn, Tessaro::IAppleSignIn& appleSignIn, OrvaneEngine::CEventSystem& eventSystem,
                OrvaneEngine::ICtsProvider& ctsProvider, CHitBuilder& hitBuilder, OrvaneEngine::IEventBus& eventBus);

    OrvaneEngine::CEvent<>& OnAuthChanged() override { return _onAuthChanged; }
    bool IsSignedIn(ServerData::EAuthType authType) const override { return _loggedServices.Contains(authType); }
    Platform::CTask<> TrySignInAsync(ServerData::EAuthType authType) override;
    const std::string& GetAuthUidOrDefault() const override;
    void InitAuth(const std::string& userAuthUid, std::span<const ServerData::EAuthType> loggedServices) override;
    ServerData::CAuthDataRequestDto GetAuthData() const override;

private:
    Platform::CTask<OrvaneEngine::SSignInResult> SignInWithProvider(ServerData::EAuthType authType);
    Platform::CTask<> ServerLogin(ServerData::EAuthType authType, OrvaneEngine::SSignInResult signIn,
                                  std::shared_ptr<Platform::CCancellationSource> cts);
    Platform::CTask<> ResolveConflict(ServerData::EAuthType authType, OrvaneEngine::SSignInResult signIn,
                                      std::shared_ptr<const ServerData::CAuthInfoResponse> conflict,
                                      std::shared_ptr<Platform::CCancellationSource> cts);
    Platform::CTask<EUserMigrationResult> AskPlayer(std::shared_ptr<const ServerData::CAuthInfoResponse> conflict,
                                                    std::shared_ptr<Platform::CCancellationSource> cts);
    Platform::CTask<std::shared_ptr<ServerData::CLinkAccountResponse>> ConfirmLink(ServerData::EAuthType authType,
                                                                                   OrvaneEngine::SSignInResult signIn, bool useRemoteUser,
                                                                                   std::shared_ptr<Platform::CCancellationSource> cts);
    void PostProcessIdentity(ServerData::EAuthType authType, const OrvaneEngine::SSignInResult& signIn);
    void SignOut(ServerData::EAuthType authType);
    void Complete(bool isSuccess, bool receiveReward, ServerData::EAuthType authType);

    Tessaro::CAuthUidStorage& _authUidStorage;
    Tessaro::CDeviceIdentifier& _deviceIdentifier;
    Platform::CServiceRef<CServerUserHandler> _serverUserHandler;
    Platform::CServiceRef<Tessaro::IFacebookService> _facebookService;
    Platform::CServiceRef<CUserProvider> _userProvider;
    Platform::CServiceRef<Tessaro::IGoogleSignIn> _googleSignIn;
    Platform::CServiceRef<Tessaro::IAppleSignIn> _appleSignIn;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<CHitBuilder> _hitBuilder;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Tessaro::CLoggedAuthServices _loggedServices;
    std::unique_ptr<CInputLock> _inputLock;
    OrvaneEngine::CEvent<> _onAuthChanged{"AuthService"};
};

} // namespace Morvik
