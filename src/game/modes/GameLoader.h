#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/input/IInputLock.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/modes/IGameLoader.h"

#include <memory>
#include <string_view>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CAnalyticsLoadingFunnel;
class CAppAttHandler;
class CGameModeFactory;
class CMissingContentFault;
class CPrivacyPolicyHandler;
class IFirstTimeUserExperienceFlow;
class CResourceConfigs;
class CSceneManager;
class IGameModeManager;
class ILoadingScreen;
class IMorvikGameBundleDownloader;
class ISceneActivationAwaiter;
struct CForceLoadMissionTask;
struct CLoadGameModeTask;
struct CLoadMissionByIdTask;
struct CLoadMissionTask;

/// The one place through which the game switches game modes. Each switch is one sequence under a full-screen input
/// lock: announce, show the loading screen, leave the old mode, make the new mode's bundles available, load its scenes
/// and drop the others, wait for them to switch on, let an interstitial play, announce the new mode, wait for the
/// privacy and tracking prompts, start it, let features hold the loading screen a little, hide it and announce the
/// mode as active. A load that fails, on any file of the mode that cannot be read, lets go of the lock, leaves none of
/// its scenes behind and ends on the missing-files screen, which only quits. One load runs at a time: a
/// new one cancels the one under way, whose scenes it would otherwise unload under its feet.
class CGameLoader final : public Platform::CLifetimeOwner, public IGameLoader, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float MaxLoadingHoldSeconds = 3.0f;

    CGameLoader(ISceneActivationAwaiter& sceneActivationAwaiter, IMorvikGameBundleDownloader& bundleDownloader,
                CResourceConfigs& resourceConfigs, IGameModeManager& gameModeManager, CGameModeFactory& gameModeFactory,
                CSceneManager& sceneManager, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::CEventSystem& eventSystem,
                OrvaneEngine::IEventBus& eventBus);
    /// The analytics funnels, the privacy prompts, and the base scene's loading screen (loads run without a curtain
    /// while none is bound).
    void Inject(IFirstTimeUserExperienceFlow& firstTimeUserExperienceFlow, CPrivacyPolicyHandler& privacyPolicyHandler,
                CAnalyticsLoadingFunnel& loadingFunnel, CAppAttHandler& appAttHandler, CMissingContentFault& missingContentFault,
                ILoadingScreen* loadingScreen);

    void Initialize() override;

    Platform::CTask<> LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen) override;

    /// The loader's full-screen lock, held while a load runs.
    class CLoaderInputLock;

private:
    void OnLoadMission(const CLoadMissionTask& task);
    void OnForceLoadMission(const CForceLoadMissionTask& task);
    void OnLoadMissionById(const CLoadMissionByIdTask& task);
    void OnLoadGameMode(const CLoadGameModeTask& task);
    /// The whole switch under the loader's lock, recovering from a failure.
    Platform::CTask<> LoadUnderLock(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen);
    Platform::CTask<> RunLoad(std::shared_ptr<IGameModeData> mode, bool showLoadingScreen, Platform::CCancellationToken token);
    Platform::CTask<> WaitForLoadingHolds(Platform::CCancellationToken token);
    /// After a load that failed with an error: the failure is announced, so that nothing stays spent on the mode, and
    /// the missing-files screen stands over whatever was left, since the old mode is gone and the new one cannot come.
    void RecoverFromFailedLoad(const std::shared_ptr<IGameModeData>& gameModeData, std::string_view cause);

    Platform::CServiceRef<IFirstTimeUserExperienceFlow> _firstTimeUserExperienceFlow;
    ISceneActivationAwaiter& _sceneActivationAwaiter;
    IMorvikGameBundleDownloader& _bundleDownloader;
    Platform::CServiceRef<CPrivacyPolicyHandler> _privacyPolicyHandler;
    Platform::CServiceRef<CAnalyticsLoadingFunnel> _loadingFunnel;
    CResourceConfigs& _resourceConfigs;
    IGameModeManager& _gameModeManager;
    CGameModeFactory& _gameModeFactory;
    CSceneManager& _sceneManager;
    Platform::CServiceRef<CAppAttHandler> _appAttHandler;
    Platform::CServiceRef<CMissingContentFault> _missingContentFault;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::CEventSystem& _eventSystem;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<ILoadingScreen> _loadingScreen;
    /// The load under way, or the last one.
    Platform::CTask<> _runningLoad;
};

} // namespace Morvik
