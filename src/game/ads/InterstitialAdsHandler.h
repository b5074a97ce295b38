#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EAdPlacement.h"

#include <cstdint>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
struct CAdSucceededSignal;
}

namespace Morvik
{

class IGameModeManager;
class IRemoteConfig;
struct CGameModeLoadStartedSignal;
struct CLuckyWheelFinishedSignal;
struct CMissionEndSignal;
struct CPlayInterstitialRequest;

/// Decides which interstitial is due (after a mission or a duel, or before a mission that follows the lucky wheel)
/// and asks the ads manager for it when a flow gives it a safe moment; counts the interstitials that were shown.
/// Whether the ad really plays is the ads manager's rule.
class CInterstitialAdsHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CInterstitialAdsHandler(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
        : _gameModeManager(gameModeManager), _remoteConfig(remoteConfig), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    std::int32_t CountShownAds = 0;
    bool IsAdArmed() const { return _showAd; }
    ServerData::EAdPlacement ArmedPlacement() const { return _adPlacement; }

private:
    void TryRunInterstitialAdOnMissionResultsClosed(const CMissionEndSignal& signal);
    void TryRunInterstitialAdOnMissionStart(const CGameModeLoadStartedSignal& signal);
    void OnLuckyWheelFinished(const CLuckyWheelFinishedSignal& signal);
    Platform::CTask<> TryShowInterstitialAd(const CPlayInterstitialRequest& request, Platform::CCancellationToken token);
    void OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal);

    IGameModeManager& _gameModeManager;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
    bool _showAd = false;
    ServerData::EAdPlacement _adPlacement = ServerData::EAdPlacement::MissionEnd;
    bool _hasLuckyWheelResult = false;
    bool _isLuckyWheelPremiumClaimed = false;
};

} // namespace Morvik
