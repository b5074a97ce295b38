#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/missionresult/BaseMissionResultMenuState.h"
#include "game/ui/widgets/ViewContent.h"

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CMissionEnterInternetChecker;
class CUiBuyButton;
class IGameModeManager;

/// The end of a mission that was lost: a broken scope with the reason in its title, and the ways on: back to the
/// main menu, or the same mission again for its energy price (for an ad on side jobs).
class CMissionResultMenuFailedState final : public CBaseMissionResultMenuState
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IAudioManager& audioManager,
                OrvaneEngine::IEventBus& eventBus, IGameLoader& gameLoader, IGameModeManager& gameModeManager,
                OrvaneEngine::ITranslation& translation, CMissionEnterInternetChecker& missionEnterInternetChecker);

    EMissionResultMenuState Type() const override { return EMissionResultMenuState::Failed; }
    void Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu) override;
    void Show() override;
    void Hide() override;

    void RefreshReplayButtons();
    bool IsJobMission() const;
    /// The replay button may charge and play at once unless entering needs a connection that is missing.
    bool RetryCondition() const;
    /// Waits for the connection the replay needs, then presses the replay button again past its condition.
    void FailRetryAction();
    void RetryMission();
    void OnReplayForAdClick();

protected:
    Platform::CTask<> ProcessShowAnimation() override;

private:
    Platform::CTask<> BindButtons();
    Platform::CTask<> ReplayForAd();
    Platform::CTask<> PlayEntrance();

    Platform::CRef<OrvaneEngine::CUiComponentText> _failedText;
    Platform::CRef<OrvaneEngine::CUiButton> _returnBtn;
    Platform::CRef<CUiBuyButton> _replayBtn;
    Platform::CRef<OrvaneEngine::CUiButton> _replayForAdBtn;
    SViewContent _topBloodPart;
    SViewContent _bottomBloodPart;
    SViewContent _brokenGlassPart;
    SViewContent _headerTitlePart;
    SViewContent _footerButtonsPart;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CMissionEnterInternetChecker> _missionEnterInternetChecker;
    float _startButtonsPosition = 0;
    /// Ends a running entrance when the state hides; a tap on the background does not.
    std::unique_ptr<Platform::CCancellationSource> _entranceCts;

    AUTHORED_FIELDS_EXTEND(CMissionResultMenuFailedState, CBaseMissionResultMenuState, _failedText, _returnBtn, _replayBtn, _replayForAdBtn,
                           _topBloodPart, _bottomBloodPart, _brokenGlassPart, _headerTitlePart, _footerButtonsPart)
};

} // namespace Morvik
