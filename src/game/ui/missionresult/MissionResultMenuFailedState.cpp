/*
 * Runs the screen of a lost mission, from its title and entrance to the ways of playing it again.
 * Initialize records where the footer rests and binds the buttons; Show then sets the title and
 * picks the replay button that fits the mission type. Hide cancels the entrance and puts back the
 * alphas, heights and scale that the next entrance starts from, so the two have to be changed
 * together. The energy replay and the ad replay both end in RetryMission, which reads the current
 * gameplay mode and asks for the same mission to be loaded.
 */
#include "game/ui/missionresult/MissionResultMenuFailedState.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/tween/Tweens.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "services/ads/AdTypes.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/modes/GameLoader.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/missionresult/MissionResultMenu.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

namespace FailedStateDetail
{

// Starts from the group's present alpha, so a fade begun halfway carries on without a jump.
// Unscaled time keeps it independent of the game's time scale.
CTween Fade(CCanvasGroup& group, float to, float duration)
{
    return TweenFade(group, group.Alpha(), to, duration).SetUnscaled();
}

// The getter and setter hold rect by reference, so it has to outlive the tween. Each step reads x
// again and changes y alone.
CTween MoveY(CRectTransform& rect, float to, float duration)
{
    return TweenValue<float>(
               rect, [&rect] { return rect.AnchoredPosition().y; },
               [&rect](float y) { rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, y)); }, to, duration)
        .SetUnscaled();
}

void SetY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, y));
}

} // namespace FailedStateDetail

void CMissionResultMenuFailedState::Inject(CEventSystem& eventSystem, ICtsProvider& ctsProvider, IAudioManager& audioManager,
                                           IEventBus& eventBus, IGameLoader& gameLoader, IGameModeManager& gameModeManager,
                                           ITranslation& translation, CMissionEnterInternetChecker& missionEnterInternetChecker)
{
    CBaseMissionResultMenuState::Inject(eventSystem, ctsProvider, audioManager, eventBus, gameLoader);
    _gameModeManager = &gameModeManager;
    _translation = &translation;
    _missionEnterInternetChecker = &missionEnterInternetChecker;
}

void CMissionResultMenuFailedState::Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu)
{
    // Must be read before the first Hide, which parks the footer at y 100: read later, 100 would
    // be taken for the resting height that PlayEntrance moves the footer back to.
    _startButtonsPosition = _footerButtonsPart.RectTransform().AnchoredPosition().y;
    CBaseMissionResultMenuState::Initialize(resultsProvider, rootMenu);
    BindButtons().OwnedBy(*this).Forget();
}

// The actions are set only after the end of the frame in which Initialize ran; until then the
// buttons have none from this state.
CTask<> CMissionResultMenuFailedState::BindButtons()
{
    co_await EndOfFrame();
    _returnBtn->SetAction([this] { ReturnToMainMenu(); });
    _replayForAdBtn->SetAction([this] { OnReplayForAdClick(); });
    // The buy button charges the mission's energy (or offers more) before it replays.
    _replayBtn->SetSuccessAction([this] { RetryMission(); });
    _replayBtn->SetPrice(ServerData::CCampaignConfig::EnterPrice());
    _replayBtn->SetCondition([this] { return RetryCondition(); }, [this] { FailRetryAction(); });
}

void CMissionResultMenuFailedState::Show()
{
    CBaseMissionResultMenuState::Show();
    SetActive(true);
    // The number of the failure type is part of the translation key: a type with value 2 looks up
    // "MissionFailed.2.Title". Renumbering the enum therefore changes which title is shown.
    const auto title = _translation->GetText(Format("MissionFailed.{0}.Title", static_cast<int>(RootMenu().FailedType())));
    _failedText->SetValue(title);
    RefreshReplayButtons();
}

// Exactly one of the two replay buttons is active: the ad button on side jobs, the energy button
// on other missions.
void CMissionResultMenuFailedState::RefreshReplayButtons()
{
    const bool job = IsJobMission();
    _replayBtn->Object().SetActive(!job);
    _replayForAdBtn->Object().SetActive(job);
}

// Tests the same two mission types as the menu's own side job check; a further job type has to be
// added to both, or the two disagree about the mission.
bool CMissionResultMenuFailedState::IsJobMission() const
{
    return GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Target) ||
           GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Survive);
}

void CMissionResultMenuFailedState::Hide()
{
    using namespace FailedStateDetail;
    // Cancelled before the parts are reset, so that a running entrance does not go on animating
    // them afterwards. There is no source until the first entrance has started.
    if (_entranceCts)
    {
        _entranceCts->Cancel();
    }
    CBaseMissionResultMenuState::Hide();
    SetActive(false);
    for (const SViewContent* part : {&_topBloodPart, &_bottomBloodPart, &_brokenGlassPart, &_headerTitlePart, &_footerButtonsPart})
    {
        // The entrance starts the footer's tweens without awaiting them, so cancelling it is not
        // enough: they are killed here, before the values below are written.
        part->KillTweens(false);
    }
    CanvasGroup().SetAlpha(0);
    // The start pose of PlayEntrance: the blood layers wait at 600 and -600 and slide to 0, the
    // title shrinks from 1.5 to 1.
    SetY(_topBloodPart.RectTransform(), 600);
    _topBloodPart.CanvasGroup().SetAlpha(0);
    SetY(_bottomBloodPart.RectTransform(), -600);
    _bottomBloodPart.CanvasGroup().SetAlpha(0);
    _brokenGlassPart.CanvasGroup().SetAlpha(0);
    _headerTitlePart.RectTransform().Object().Transform().SetLocalScale(vec3(1.5f));
    _headerTitlePart.CanvasGroup().SetAlpha(0);
    _footerButtonsPart.CanvasGroup().SetAlpha(0);
    SetY(_footerButtonsPart.RectTransform(), 100);
}

CTask<> CMissionResultMenuFailedState::ProcessShowAnimation()
{
    // A cancelled source stays cancelled, so each entrance gets a new one.
    _entranceCts = std::make_unique<CCancellationSource>();
    co_await PlayEntrance().CancelledBy(_entranceCts->Token());
}

CTask<> CMissionResultMenuFailedState::PlayEntrance()
{
    using namespace FailedStateDetail;
    // Held for the whole entrance, and let go however it ends.
    LockInput();
    CScopeGuard unlock([this] { UnlockInput(); });
    co_await Fade(CanvasGroup(), 1, 0.2f);

    // Not awaited: the footer runs beside the rest and arrives 0.9 s after the fade above, 0.5 s
    // of delay and 0.4 s of movement.
    Fade(_footerButtonsPart.CanvasGroup(), 1, 0.4f).SetDelay(0.5f);
    MoveY(_footerButtonsPart.RectTransform(), _startButtonsPosition, 0.4f).SetDelay(0.5f).SetEase(EEase::OutBack);

    auto& glass = _brokenGlassPart.RectTransform().Object().Transform();
    std::vector<CTween> entrance;
    entrance.push_back(Fade(_brokenGlassPart.CanvasGroup(), 1, 0.2f));
    entrance.push_back(TweenShakePosition(glass, 1.2f, vec3(14, 14, 0), {.Vibrato = 28, .Randomness = 90, .FadeOut = true}).SetUnscaled());
    entrance.push_back(Fade(_topBloodPart.CanvasGroup(), 1, 0.2f));
    entrance.push_back(MoveY(_topBloodPart.RectTransform(), 0, 0.2f));
    entrance.push_back(Fade(_bottomBloodPart.CanvasGroup(), 1, 0.2f));
    entrance.push_back(MoveY(_bottomBloodPart.RectTransform(), 0, 0.2f));
    entrance.push_back(TweenScale(_headerTitlePart.RectTransform().Object().Transform(), 1.0f, 0.4f).SetDelay(0.3f).SetUnscaled());
    entrance.push_back(Fade(_headerTitlePart.CanvasGroup(), 1, 0.5f).SetDelay(0.3f));
    // The tweens run side by side, so awaiting them in turn takes as long as the longest, the 1.2
    // s shake. With the 0.2 s fade before it, input stays locked for about 1.4 s.
    for (const CTween& tween : entrance)
    {
        co_await tween;
    }
}

bool CMissionResultMenuFailedState::RetryCondition() const
{
    return !_missionEnterInternetChecker->CanBlockEnterMission();
}

// Goes back through the button and not straight to RetryMission, which itself charges nothing.
void CMissionResultMenuFailedState::FailRetryAction()
{
    _missionEnterInternetChecker->TryConnectAndPlay([this] { _replayBtn->InvokeClickAction(true); });
}

void CMissionResultMenuFailedState::RetryMission()
{
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    if (!mode)
    {
        LogError("The mission cannot be replayed outside gameplay");
        return;
    }
    // The mode is read again for the load below, so whoever handles this signal must leave the
    // current mode alive.
    EventBus().Send(CMissionRetrySignal());
    EventBus().ProcessTask(
        CLoadMissionTask(mode->ChapterConfig(), mode->SharedMissionConfig(), mode->WeaponId(), mode->WeaponTier(), false));
}

void CMissionResultMenuFailedState::OnReplayForAdClick()
{
    ReplayForAd().OwnedBy(*this).Forget();
}

CTask<> CMissionResultMenuFailedState::ReplayForAd()
{
    auto response = co_await EventBus().ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(
        CPlayAdRequest(ServerData::EAdPlacement::SideJobMissionRetry, EAdUnit::Rewarded));
    // Without a response, or with an unsuccessful one, nothing is sent and the player stays on
    // this screen.
    if (response && response->IsSuccess)
    {
        RetryMission();
    }
}

REGISTER_COMPONENT(CMissionResultMenuFailedState);

} // namespace Morvik
