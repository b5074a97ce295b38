#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
class IAdsManager;
} // namespace Tessaro

namespace Morvik
{

class CAttHandler;
class IRemoteConfig;
struct CRemoteConfigFetchedSignal;
struct CSceneLoadedSignal;

/// When the platform's tracking-consent prompt is shown, with the game's own explanatory dialog before it, and when
/// the ad provider starts, which is only once the tracking question is settled. The remote configuration picks the
/// moment: the start of the game, or the first main-menu load after the tutorial mission or after the first main-menu
/// mission. Where the platform has no prompt, or the player has answered it, the ads start at the boot.
class CAppAttHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* StartOfGame = "StartOfGame";
    static constexpr const char* AfterTutorial = "AfterTutorial";
    static constexpr const char* AfterFirstMission = "AfterFirstMission";

    CAppAttHandler(IRemoteConfig& remoteConfig, CAttHandler& attHandler, Tessaro::IAdsManager& adsManager,
                   OrvaneEngine::IEventBus& eventBus)
        : _remoteConfig(remoteConfig), _attHandler(attHandler), _adsManager(adsManager), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    /// The boot's online-services step: starts the ads when the question is settled, else makes the prompt due at
    /// the start of the game once the remote configuration is there, if that is the moment it picks.
    Platform::CTask<> TryShowAfterStart(Platform::CCancellationToken token);
    /// At a main-menu load: makes the prompt due when the tutorial that the remote configuration names is done.
    void TryShowAfterMainMenuLoad(Platform::CCancellationToken token);
    /// Before a game mode starts: shows a due prompt, with the loading screen waiting for it.
    Platform::CTask<> AwaitShowAtt(Platform::CCancellationToken token);
    /// Completes when no prompt is being shown.
    Platform::CTask<> WaitToClose();

    bool IsDue() const { return _tryShow; }
    bool IsSettled() const { return _wasShown; }
    const std::string& Placement() const { return _placement; }

private:
    Platform::CTask<> ShowAtt(Platform::CCancellationToken token);
    Platform::CTask<> ShowAttPrePrompt(Platform::CCancellationToken token);
    Platform::CTask<> InitializeAds(Platform::CCancellationToken token);
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);
    void OnBaseSceneLoaded(const CSceneLoadedSignal& signal);

    IRemoteConfig& _remoteConfig;
    CAttHandler& _attHandler;
    Tessaro::IAdsManager& _adsManager;
    OrvaneEngine::IEventBus& _eventBus;
    bool _remoteConfigFetched = false;
    bool _baseSceneLoaded = false;
    bool _wasShown = false;
    bool _isShowing = false;
    bool _tryShow = false;
    std::string _placement;
};

} // namespace Morvik
