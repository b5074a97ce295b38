#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/mission/rewards/IMissionRewardHandler.h"
#include "game/ui/missionresult/BaseMissionResultMenuState.h"
#include "game/ui/missionresult/footer/BaseMissionMenuController.h"

#include <vector>

namespace Platform
{
class CLayoutElement;
class CVerticalLayoutGroup;
} // namespace Platform

namespace ServerData
{
enum class EValueEntity : int;
}

namespace Morvik
{

class CMissionResultMenuSuccessStateVariant1;
class CMissionResultsData;
class CMissionRewardHandlerDispatcher;
class CMissionSuccessResultFooterContent;
class CResultReworkAnimationConfig;
class CResultReworkBonusRewardsManager;
class CResultReworkHeaderAnimator;
class CResultReworkMainRewardsManager;
class CResultReworkMethodsManager;
class CResultReworkTotalRewardsManager;
class CUserPlayStyles;
class IGameModeManager;
class IRemoteConfig;
class IUnlockConditionManager;

/// Which sections the sectioned reveal shows, as the remote configuration chooses.
enum class EMissionResultMenuVariant : int
{
    Baseline = 0,
    WithoutMethods = 1,
    Full = 2,
    WithoutBonusAndTotal = 3,
};
ENUM_NAMES(EMissionResultMenuVariant, Baseline, WithoutMethods, Full, WithoutBonusAndTotal)

/// Where the flying particles of each claimed reward start; any may be empty.
struct SClaimParticleSources
{
    SParticleSource League;
    SParticleSource Extra;
    SParticleSource Build;
    SParticleSource Soft;
    SParticleSource Boss;
};

/// The footer's controller on the sectioned reveal: books the claim with its particles starting at the totals (or
/// at the main cards when the totals are hidden), and counts the totals to the multiplied sums first.
class CReworkMissionMenuController final : public CBaseMissionMenuController
{
public:
    void Initialize(CMissionResultMenuSuccessStateVariant1& state)
    {
        _parentContent = Platform::CRef<CMissionResultMenuSuccessStateVariant1>(&state);
    }

    float ClaimDelayExtension() const override;
    bool IsDynamicMultiplierSupported() const override { return true; }
    void ReturnToMainMenu() override;
    void AddTotalRewardsWithMultiplier(float multiplier) override;
    void AddTotalRewards() override;

private:
    Platform::CTask<> ClaimWithMultiplier(float multiplier);

    Platform::CRef<CMissionResultMenuSuccessStateVariant1> _parentContent;
};

/// A won mission revealed section by section, top to bottom: the title, the play style the mission earned, the
/// main rewards, the mission bonuses and the running totals, then the footer. Showing it books the rewards as the
/// player's unclaimed ones; the footer's claim credits them.
class CMissionResultMenuSuccessStateVariant1 final : public CBaseMissionResultMenuState
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IAudioManager& audioManager,
                OrvaneEngine::IEventBus& eventBus, IGameLoader& gameLoader, CMissionRewardHandlerDispatcher& missionRewardHandler,
                IUnlockConditionManager* unlockConditionManager, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig,
                CUserPlayStyles* playStyles);

    EMissionResultMenuState Type() const override { return EMissionResultMenuState::SuccessVariant1; }
    void Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu) override;
    void OnMenuOpenStart() override;
    void Show() override;
    void Hide() override;
    float ScreenDelay() const override { return SuccessScreenDelay; }

    /// Sets which sections show for a remote variant; the method section also needs its unlock.
    void ResolveSectionVisibility(int variant);
    int GetMenuVariant() const;
    static float GetNextStart(float previousStart, float previousDuration, float overlap);
    void OnRewardGained(ServerData::EValueEntity currency, int increment, float duration);
    SClaimParticleSources GetClaimParticleSources() const;
    /// Whether every section a claim reads its particle sources from is still alive. A teardown frees children
    /// before their parents, so the footer's controller can outlive the totals it waited on for a moment.
    bool HoldsClaimSources() const;

    CResultReworkTotalRewardsManager& TotalRewards() const;
    CResultReworkMainRewardsManager& MainRewards() const;
    CResultReworkMethodsManager& Methods() const;
    CResultReworkBonusRewardsManager& BonusRewards() const;
    CMissionRewardHandlerDispatcher& MissionRewardHandler() const { return *_missionRewardHandler; }
    CMissionSuccessResultFooterContent& FooterContent() const;
    const CResultReworkAnimationConfig& AnimationConfig() const;
    bool ShowsTotalRewards() const { return _showBonusAndTotal; }
    bool ShowsMethods() const { return _showMethods; }

protected:
    Platform::CTask<> ProcessShowAnimation() override;
    void OnShowAnimationInterrupted() override;

private:
    void RepaintSections(const CMissionResultsData& results);
    void ApplyPaddings();
    Platform::CTask<> PlaySections(Platform::CCancellationToken token);
    Platform::CObject* Resolve(ServerData::EValueEntity currency, Platform::CObject* fallback) const;
    void RebuildLayout();

    Platform::CRef<CResultReworkHeaderAnimator> _headerAnimator;
    Platform::CRef<CResultReworkMethodsManager> _methodsManager;
    Platform::CRef<CResultReworkMainRewardsManager> _mainRewardsManager;
    Platform::CRef<CResultReworkBonusRewardsManager> _bonusRewardsManager;
    Platform::CRef<CResultReworkTotalRewardsManager> _totalRewardsManager;
    Platform::CRef<Platform::CVerticalLayoutGroup> _rewardsZoneLayoutGroup;
    int _sectionsTopPaddingWithoutBonusAndTotal = 0;
    int _mainRewardsOffsetWithoutBonusAndTotal = 0;
    int _sectionsTopPaddingWithBonusAndTotal = 0;
    Platform::CRef<Platform::CVerticalLayoutGroup> _sectionsLayoutGroup;
    Platform::CRef<Platform::CLayoutElement> _methodsLayoutElement;
    Platform::CRef<CMissionSuccessResultFooterContent> _footerContent;
    Platform::CRef<CReworkMissionMenuController> _mainController;
    Platform::CRef<CResultReworkAnimationConfig> _animationConfig;
    std::vector<Platform::CTask<>> _pendingTotalGains;
    Platform::CServiceRef<CMissionRewardHandlerDispatcher> _missionRewardHandler;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    /// The player's play-style counters.
    Platform::CServiceRef<CUserPlayStyles> _playStyles;
    bool _showMethods = false;
    bool _showBonusAndTotal = false;

    AUTHORED_FIELDS_EXTEND(CMissionResultMenuSuccessStateVariant1, CBaseMissionResultMenuState, _headerAnimator, _methodsManager,
                           _mainRewardsManager, _bonusRewardsManager, _totalRewardsManager, _rewardsZoneLayoutGroup,
                           _sectionsTopPaddingWithoutBonusAndTotal, _mainRewardsOffsetWithoutBonusAndTotal,
                           _sectionsTopPaddingWithBonusAndTotal, _sectionsLayoutGroup, _methodsLayoutElement, _footerContent,
                           _mainController, _animationConfig)
};

} // namespace Morvik
