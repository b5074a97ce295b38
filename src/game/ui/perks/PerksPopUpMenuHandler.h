#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
class IRemoteConfig;
class IStartupAction;
class ILazyStartupQueue;
class IUnlockConditionManager;
struct CGameModeLoadedSignal;
struct CUpdatePerkPopUpCooldownSignal;

/// Reminds the player of perks after missions played without any: it counts such missions and, when the remote
/// frequency rule says so, queues the perks pop-up for the main menu. A perk that ran out in the last mission queues it
/// on the next return whatever the count.
class CPerksPopUpMenuHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    enum class EPopUpFrequencyVariant : int
    {
        Baseline = 0,
        Frequent = 1,
        Always = 2,
        Never = 3,
    };

    static constexpr int PopUpPriority = 20;
    static constexpr int BaselinePopUpCooldown = 3;
    static constexpr int FrequentPopUpCooldown = 1;
    static constexpr int AlwaysPopUpCooldown = 0;
    static constexpr int StartPopUpCooldown = 0;

    void Inject(IUnlockConditionManager& unlockConditionManager, ILazyStartupQueue& lazyStartupQueue, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    /// The missions without perks the current variant skips before the next pop-up.
    int GetPopUpCooldown() const;
    void ResetCooldown() { _currentCooldown = GetPopUpCooldown(); }
    int CurrentCooldown() const { return _currentCooldown; }

private:
    EPopUpFrequencyVariant Variant() const;
    bool ArePerksUnlocked() const;
    void HandleCooldown(const CUpdatePerkPopUpCooldownSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void TryShowPopUp();
    std::unique_ptr<IStartupAction> OpenPopUpMenu() const;

    int _currentCooldown = StartPopUpCooldown;
    bool _hasActivePerksInMission = false;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
};

} // namespace Morvik
