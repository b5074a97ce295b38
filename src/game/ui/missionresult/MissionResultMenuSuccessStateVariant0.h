/*
 * Declares the success screen of a mission and the controller that lets its footer act on that
 * screen. The controller implements the footer's interface and holds a plain pointer back to the
 * state, whose public accessors hand out the panels, the rewards, the reward handler and the
 * footer content. The state is given its results source in Initialize and keeps what it shows as
 * members: the result data by shared pointer, the reward entries by value. Both classes take their
 * services through Inject, and the controller also needs its own Initialize before it can reach
 * the screen.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/missionresult/BaseMissionResultMenuState.h"
#include "game/ui/missionresult/footer/BaseMissionMenuController.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
}

namespace Morvik
{

class CDioramaResultTrayIcon;
class CMissionCircleProgress;
// Named ahead of its definition because the controller below stores a pointer to it and takes it
// by reference.
class CMissionResultMenuSuccessStateVariant0;
class CMissionResultsMenuPanelsController;
class CMissionRewardHandlerDispatcher;
class CMissionSuccessResultFooterContent;
class CMissionTableSizer;
class CMissionTotalRewardPanel;
class CMultiplierRewardsViewer;
class IGameModeManager;
class IRemoteConfig;

/// The footer's controller on the success screen: books the claimed rewards with their particles starting at the
/// screen's totals, and counts the totals up on a multiplied claim.
class CNormalMissionMenuController final : public CBaseMissionMenuController
{
public:
    void Inject(IRemoteConfig& remoteConfig) { _remoteConfig = &remoteConfig; }
    void Initialize(CMissionResultMenuSuccessStateVariant0& state) { _parentContent = &state; }

    // Answering true is one of three conditions for the growing offer: the variant 0 footer also
    // wants an AbTestVariant of 0 and a multiplier object that is not null. The base class answers
    // false.
    bool IsDynamicMultiplierSupported() const override { return true; }
    void ReturnToMainMenu() override;
    void AddTotalRewardsWithMultiplier(float multiplier) override;
    void AddTotalRewards() override;

private:
    void TweenPanelRewardTexts(float multiplier);
    void TryShowBuildRewardTrayIcon();

    // Not owned, and null until Initialize runs, so nothing may go through it earlier.
    CMissionResultMenuSuccessStateVariant0* _parentContent = nullptr;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
};

/// A won mission in one reveal: the mission-complete wave, the reward totals counting up from 0 and the footer
/// with its ways to take them. Showing it records the rewards as the player's unclaimed ones; the footer claims them.
class CMissionResultMenuSuccessStateVariant0 final : public CBaseMissionResultMenuState
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IAudioManager& audioManager,
                OrvaneEngine::IEventBus& eventBus, IGameLoader& gameLoader, CMissionRewardHandlerDispatcher& missionRewardHandler,
                IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig);

    EMissionResultMenuState Type() const override { return EMissionResultMenuState::SuccessVariant0; }
    void Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu) override;
    void Show() override;
    void Hide() override;
    float ScreenDelay() const override { return SuccessScreenDelay; }

    // These accessors return references, so a caller has no way to test whether a panel is set.
    CMissionTotalRewardPanel& NormalRewardPanel() const;
    CMissionTotalRewardPanel& BossRewardPanel() const;
    CMissionTotalRewardPanel& HeadshotsRewardPanel() const;
    CMissionTotalRewardPanel& LeagueRewardPanel() const;
    CMissionTotalRewardPanel& BuildRewardPanel() const;
    CDioramaResultTrayIcon& BuildRewardTrayIcon() const;
    CMissionResultsMenuPanelsController& PanelsViewController() const;
    CMissionTableSizer& TableSizer() const;
    const std::shared_ptr<const CMissionResultsData>& ResultsData() const { return _resultsData; }
    const SSoftCurrencyBaseMissionReward& NormalReward() const { return _normalReward; }
    const CRewardEntity& BossReward() const { return _bossReward; }
    const CRewardEntity& LeagueStars() const { return _leagueStars; }
    const CRewardEntity& BuildReward() const { return _buildReward; }
    // Dereferences the service reference, which therefore has to be set first.
    CMissionRewardHandlerDispatcher& MissionRewardHandler() const { return *_missionRewardHandler; }
    CMissionSuccessResultFooterContent& FooterContent() const;
    bool IsJobResults() const { return _isJobResults; }

protected:
    Platform::CTask<> ProcessShowAnimation() override;
    void OnShowAnimationInterrupted() override;

private:
    void InitializeData(const std::shared_ptr<const CMissionResultsData>& data);
    void InitializeJobData(const CJobResultsData& job);
    // The two floats sit at opposite ends with two ints between them: headshot accuracy comes
    // first, overall accuracy last. Swapping the floats, or killed and total, still compiles.
    void SetCircles(float headshotAccuracy, int killed, int total, float accuracy);
    void RepaintMultiplierRewards();
    // Returned by value with plain pointers: the list belongs to the caller, the panels do not.
    std::vector<CMissionTotalRewardPanel*> Panels() const;

    Platform::CRef<OrvaneEngine::CTextWaveAnim> _textWaveAnim;
    Platform::CRef<CMissionCircleProgress> _progressEnemyKill;
    Platform::CRef<CMissionCircleProgress> _progressHitAccuracy;
    Platform::CRef<CMissionCircleProgress> _progressHeadshot;
    SViewContent _viewTableContent;
    Platform::CRef<CMissionResultsMenuPanelsController> _panelsViewController;
    Platform::CRef<CMissionTotalRewardPanel> _normalRewardPanel;
    Platform::CRef<CMissionTotalRewardPanel> _bossRewardPanel;
    Platform::CRef<CMissionTotalRewardPanel> _headshotsRewardPanel;
    Platform::CRef<CMissionTotalRewardPanel> _leagueStarsRewardPanel;
    Platform::CRef<CMissionTotalRewardPanel> _buildRewardPanel;
    Platform::CRef<CDioramaResultTrayIcon> _buildRewardTrayIcon;
    Platform::CRef<CMissionTableSizer> _tableSizer;
    Platform::CRef<CMissionSuccessResultFooterContent> _footerContent;
    std::vector<Platform::CRef<CMultiplierRewardsViewer>> _multiplierRewardsViewers;
    Platform::CRef<CNormalMissionMenuController> _mainController;
    Platform::CServiceRef<CMissionRewardHandlerDispatcher> _missionRewardHandler;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    // Shared ownership keeps the data alive while this screen holds them, even if the source stops
    // lending results.
    std::shared_ptr<const CMissionResultsData> _resultsData;
    // Held by value: the references returned by NormalReward and its neighbours point into this
    // object and show whatever was assigned last.
    SSoftCurrencyBaseMissionReward _normalReward;
    CRewardEntity _bossReward;
    CRewardEntity _leagueStars;
    CRewardEntity _buildReward;
    // Starts false, so the results count as those of an ordinary mission until something sets it.
    bool _isJobResults = false;

    // Lists the authored references and view content; the injected services, result data, reward
    // values and job flag are left out. A new authored member needs an entry here besides its
    // declaration.
    AUTHORED_FIELDS_EXTEND(CMissionResultMenuSuccessStateVariant0, CBaseMissionResultMenuState, _textWaveAnim, _progressEnemyKill,
                           _progressHitAccuracy, _progressHeadshot, _viewTableContent, _panelsViewController, _normalRewardPanel,
                           _bossRewardPanel, _headshotsRewardPanel, _leagueStarsRewardPanel, _buildRewardPanel, _buildRewardTrayIcon,
                           _tableSizer, _footerContent, _multiplierRewardsViewers, _mainController)
};

} // namespace Morvik
