#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/missionresult/footer/BaseMissionMenuController.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"

#include <vector>

namespace Morvik
{

class CMissionSuccessResultFooterContent;
class CUser;
class IGameLoader;
class IGameModeManager;
class IRemoteConfig;

/// Through it the success footer serves the duel's result screen: it books the duel's rewards with their fly-to
/// particles and counts the screen's reward texts up for a multiplied claim, then leads back to the main menu and
/// keeps the day of a win.
// PENDING: the duel result menu is yet to come; until it holds this controller and calls Initialize with itself, the
// return goes straight to the main menu instead of through the menu's own close.
class CDuelMissionMenuController final : public CBaseMissionMenuController
{
public:
    void Inject(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, CUser& user, IGameLoader& gameLoader);

    float ClaimDelayExtension() const override { return 0; }
    bool IsDynamicMultiplierSupported() const override { return false; }
    void ReturnToMainMenu() override;
    void AddTotalRewardsWithMultiplier(float multiplier) override;
    void AddTotalRewards() override;
    /// Called once the footer has the duel's results: the multiplied-rewards lines are filled for them.
    void SetWinnerStatus(bool isWinner);

private:
    void CountUp(OrvaneEngine::CUiComponentText& text, int from, int to, const std::string& icon);
    int HeadshotCount() const;

    Platform::CRef<CMissionSuccessResultFooterContent> _footer;
    std::vector<Platform::CRef<CMultiplierRewardsViewer>> _multiplierRewardsViewers;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _headshotsRewardText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _starsRewardText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _totalRewardText;
    Platform::COptionalRef<Platform::CRectTransform> _totalParticlesSource;
    Platform::COptionalRef<Platform::CRectTransform> _starsParticlesHolder;
    Platform::COptionalRef<Platform::CObject> _headshotsHolder;

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<IGameLoader> _gameLoader;
    bool _isWinner = false;

    AUTHORED_FIELDS(CDuelMissionMenuController, _footer, _multiplierRewardsViewers, _headshotsRewardText, _starsRewardText,
                    _totalRewardText, _totalParticlesSource, _starsParticlesHolder, _headshotsHolder)
};

} // namespace Morvik
