/*
 * Declares the component that stands between the success screen's controller and its
 * interchangeable layouts. The controller is handed in through Initialize and the mission through
 * a refresh call, after which one layout at a time is shown as the current one. Layouts report the
 * player's choice through the two continue methods, and the claim they start shares the mode, the
 * results and the input lock with the rest of the class.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EContractId : int;
}

namespace Morvik
{

class CBaseMissionMenuController;
class CGamePlayMode;
// Incomplete here, which is why the constructor and the destructor are defined in the source file:
// the unique pointer needs the full type to delete the lock.
class CInputLock;
class CMissionResultsData;
class CMissionRewardHandlerDispatcher;
class IGameModeManager;
class IRemoteConfig;
// The fixed underlying type lets the enum be passed by value without its full definition.
enum class EMissionRewardMultiplyMethod : int;

/// The bottom strip of the success screen: the ways to take the mission's rewards, as they are or multiplied. The
/// player's choice books them through the screen's controller, adds the headshot-event points and the contracts'
/// progress, waits a moment and leads back to the main menu.
class CMissionSuccessResultFooterContent final : public Platform::CComponent,
                                                 public OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    // Counted in unscaled time, so a paused or slowed game does not hold the player on the screen.
    static constexpr float ClaimWaitSeconds = 2.0f;
    // Applies when the player picks the multiplier on the layout and pays for it with a rewarded
    // video.
    static constexpr float SliderAdClaimWaitSeconds = 2.5f;

    CMissionSuccessResultFooterContent();
    ~CMissionSuccessResultFooterContent() override;

    void Inject(CMissionRewardHandlerDispatcher& rewardHandler, IRemoteConfig& remoteConfig, IGameModeManager& gameModeManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus);

    // Call once the services are injected and before the first show, as the layouts are looked up
    // in the map filled here.
    void Initialize(CBaseMissionMenuController& parent);
    void RefreshData(std::shared_ptr<const CGamePlayMode> mode, std::shared_ptr<const CMissionResultsData> results);
    /// The mission's results; null for a side job's.
    const CMissionResultsData* ResultsData() const { return _resultsData.get(); }
    void RefreshJobData(std::shared_ptr<const CGamePlayMode> mode);
    Platform::CTask<> ShowContentAsync(Platform::CCancellationToken token);
    void ShowImmediately();
    void HideContent();
    void OnButtonContinueClicked();
    void AddMultiplierRewardAndContinue(float multiplier, EMissionRewardMultiplyMethod method);
    bool CanShowRewardedVideo() const;
    float GetDefaultRewardMultiplier() const;
    bool IsDynamicMultiplierSupported() const;
    void AddEventPoints(float multiplier);
    void ProcessContracts(float multiplier);
    void AddKillContractsProgress(ServerData::EContractId id, int count);

    // Null before the first show, after HideContent, and when no layout could be chosen.
    CMissionSuccessResultFooterContentBaseVariant* CurrentVariant() const { return _currentVariant.Get(); }
    // Dereferences the service, so it may be called only after Inject.
    CMissionRewardHandlerDispatcher& RewardHandler() const { return *_rewardHandler; }
    CBaseMissionMenuController* ParentController() const { return _parentContent.Get(); }
    /// Whether a claim holds the screen.
    bool IsClaiming() const { return _isClaiming; }

protected:
    void OnDestroy() override;

private:
    CMissionSuccessResultFooterContentBaseVariant* ChooseVariant() const;
    Platform::CTask<> ClaimAsync(bool multiplied, float multiplier, EMissionRewardMultiplyMethod method);
    void Unlock();

    std::vector<Platform::CRef<CMissionSuccessResultFooterContentBaseVariant>> _contentVariants;
    // Key of the layout tried when the configured key has none.
    int _fallbackVariant = 0;
    // Plain pointers to the layouts referenced by the list above, keyed by their AbTestVariant.
    std::map<int, CMissionSuccessResultFooterContentBaseVariant*> _variantsMap;
    std::unique_ptr<CInputLock> _inputLock;
    // True from the moment the lock is added until Unlock removes it.
    bool _isClaiming = false;
    Platform::CRef<CBaseMissionMenuController> _parentContent;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CMissionRewardHandlerDispatcher> _rewardHandler;
    Platform::CRef<CMissionSuccessResultFooterContentBaseVariant> _currentVariant;
    // Null for a side job, in which case neither event points nor contract progress is booked.
    std::shared_ptr<const CMissionResultsData> _resultsData;
    std::shared_ptr<const CGamePlayMode> _gamePlayMode;

    AUTHORED_FIELDS(CMissionSuccessResultFooterContent, _contentVariants, _fallbackVariant)
};

} // namespace Morvik
