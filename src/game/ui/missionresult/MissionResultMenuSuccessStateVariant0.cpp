/*
 * Runs the first variant of the won-mission screen and the controller that claims its rewards.
 * Show sorts the results into campaign or side job, fills the panels and hands the same rewards to
 * the reward handler. ProcessShowAnimation then reveals circles, panels, counts and footer in
 * turn; when it is cut short, OnShowAnimationInterrupted sets the same final form at once, and
 * Hide restores the start pose. The controller takes its particle start points from the panels or
 * the footer, while the amounts come from the handler. Panel activity and the reward pointers are
 * shared by all these steps and have to agree.
 */
#include "game/ui/missionresult/MissionResultMenuSuccessStateVariant0.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"
#include "game/ui/missionresult/rewards/DioramaResultTrayIcon.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"
#include "game/ui/missionresult/table/MissionCircleProgress.h"
#include "game/ui/missionresult/table/MissionResultsMenuPanelsController.h"
#include "game/ui/missionresult/table/MissionTableSizer.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;
using ServerData::EValueEntity;

namespace SuccessStateDetail
{

// Rounds down to whole units: 15 at a multiplier of 1.5 gives 22.5 and so 22.
int Floored(int count, float multiplier)
{
    return static_cast<int>(std::floor(static_cast<float>(count) * multiplier));
}

// Wraps a tween in a task, so that WhenAll can wait for it together with others.
CTask<> Await(CTween tween)
{
    co_await tween;
}

// A panel without a particle object yields an empty source, so the list of sources keeps its
// length and order.
SParticleSource SourceOf(const CMissionTotalRewardPanel& panel)
{
    CObject* source = panel.TotalParticlesSource();
    return source ? SParticleSource(*source) : SParticleSource();
}

/// A footer variant's own start point for a reward's particles, or the panel's where the variant sets none.
SParticleSource GetVariantHolderOrPanelSource(CObject* holder, const CMissionTotalRewardPanel& panel)
{
    return holder ? SParticleSource(*holder) : SourceOf(panel);
}

} // namespace SuccessStateDetail

// The controller reaches the view through accessors like this one. They return references, so
// every part has to be assigned, even a panel that the present results leave inactive.
CMissionTotalRewardPanel& CMissionResultMenuSuccessStateVariant0::NormalRewardPanel() const
{
    return *_normalRewardPanel;
}

CMissionTotalRewardPanel& CMissionResultMenuSuccessStateVariant0::BossRewardPanel() const
{
    return *_bossRewardPanel;
}

CMissionTotalRewardPanel& CMissionResultMenuSuccessStateVariant0::HeadshotsRewardPanel() const
{
    return *_headshotsRewardPanel;
}

CMissionTotalRewardPanel& CMissionResultMenuSuccessStateVariant0::LeagueRewardPanel() const
{
    return *_leagueStarsRewardPanel;
}

CMissionTotalRewardPanel& CMissionResultMenuSuccessStateVariant0::BuildRewardPanel() const
{
    return *_buildRewardPanel;
}

CDioramaResultTrayIcon& CMissionResultMenuSuccessStateVariant0::BuildRewardTrayIcon() const
{
    return *_buildRewardTrayIcon;
}

CMissionResultsMenuPanelsController& CMissionResultMenuSuccessStateVariant0::PanelsViewController() const
{
    return *_panelsViewController;
}

CMissionTableSizer& CMissionResultMenuSuccessStateVariant0::TableSizer() const
{
    return *_tableSizer;
}

CMissionSuccessResultFooterContent& CMissionResultMenuSuccessStateVariant0::FooterContent() const
{
    return *_footerContent;
}

void CMissionResultMenuSuccessStateVariant0::Inject(CEventSystem& eventSystem, ICtsProvider& ctsProvider, IAudioManager& audioManager,
                                                    IEventBus& eventBus, IGameLoader& gameLoader,
                                                    CMissionRewardHandlerDispatcher& missionRewardHandler,
                                                    IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig)
{
    CBaseMissionResultMenuState::Inject(eventSystem, ctsProvider, audioManager, eventBus, gameLoader);
    _missionRewardHandler = &missionRewardHandler;
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
}

void CMissionResultMenuSuccessStateVariant0::Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu)
{
    _tableSizer->SetAnchorPosition();
    CBaseMissionResultMenuState::Initialize(resultsProvider, rootMenu);
    // The footer receives the controller before the controller receives this state, so the footer
    // must not ask it for rewards or for the way back while it initializes.
    _footerContent->Initialize(*_mainController);
    _mainController->Initialize(*this);
}

// Returns all five panels, active or not; a loop that concerns the visible ones has to check
// IsActive itself.
std::vector<CMissionTotalRewardPanel*> CMissionResultMenuSuccessStateVariant0::Panels() const
{
    return {&*_leagueStarsRewardPanel, &*_headshotsRewardPanel, &*_normalRewardPanel, &*_bossRewardPanel, &*_buildRewardPanel};
}

// The base Show comes last, when the reward fields, panels and footer are filled, because
// ProcessShowAnimation reads them.
void CMissionResultMenuSuccessStateVariant0::Show()
{
    SetActive(true);
    auto results = ResultsProvider().GetResults();
    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    // A job's data is read only during this call, so a plain pointer is enough while results holds
    // it. Campaign data is cast as a shared pointer because _resultsData keeps it for the later
    // counting.
    if (auto* job = dynamic_cast<const CJobResultsData*>(results.get()))
    {
        InitializeJobData(*job);
        _panelsViewController->RepaintJob(job->CareerXpReward);
        // Without a gameplay mode the footer is not refreshed, but the panels are still filled.
        if (mode)
        {
            _footerContent->RefreshJobData(mode);
        }
    }
    else if (auto mission = std::dynamic_pointer_cast<const CMissionResultsData>(results))
    {
        InitializeData(mission);
        ResultsProvider().RequestPlayStyle();
        _panelsViewController->Repaint(*mission);
        if (mode)
        {
            _footerContent->RefreshData(mode, mission);
        }
    }
    else
    {
        // A null result fails both casts and ends here too.
        LogError("Result is not of type CMissionResultsData.");
        return;
    }
    CBaseMissionResultMenuState::Show();
}

void CMissionResultMenuSuccessStateVariant0::SetCircles(float headshotAccuracy, int killed, int total, float accuracy)
{
    _progressHeadshot->SetData(headshotAccuracy);
    _progressEnemyKill->SetData(killed, total);
    _progressHitAccuracy->SetData(accuracy);
}

// Fills the screen for a campaign mission. The rule the later steps build on is set here: the
// boss, league and build panels are active exactly when their reward pointer is not null, so code
// that has checked IsActive may dereference the pointer.
void CMissionResultMenuSuccessStateVariant0::InitializeData(const std::shared_ptr<const CMissionResultsData>& data)
{
    _isJobResults = false;
    SetCircles(data->HeadshotAccuracy, data->CountAgentsKilled, data->TotalCountAgents, data->Accuracy);
    _resultsData = data;
    _normalReward = data->GetTotalRewardAmount();
    _leagueStars.reset();
    _bossReward.reset();
    _normalRewardPanel->SetupRewardData(_normalReward.BaseReward);
    _normalRewardPanel->SetActive(true);

    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    // The headshot event's state 1 is "active"; the event itself has no owner in this build yet.
    const bool eventActive = mode && static_cast<int>(mode->HeadshotManiaEventState().first) == 1;
    const bool bonus = _remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue;
    const int points = data->HeadshotProgress.second;
    // Three things have to hold: the event is active, the remote switch is on and there are
    // points. With 0 points the panel still receives its number below but stays inactive.
    _headshotsRewardPanel->SetActive(eventActive && bonus && points > 0);
    if (eventActive && bonus)
    {
        _headshotsRewardPanel->SetHeadshotPoints(points);
    }

    // A null pointer means that the mission pays no reward of this kind; the boss and build
    // rewards below follow the same pattern.
    _leagueStars = data->BaseMissionReward(EValueEntity::Star);
    _leagueStarsRewardPanel->SetActive(_leagueStars != nullptr);
    if (_leagueStars)
    {
        _leagueStarsRewardPanel->SetupRewardData(_leagueStars);
    }
    _bossReward = data->BaseMissionReward(EValueEntity::HardCurrency);
    _bossRewardPanel->SetActive(_bossReward != nullptr);
    if (_bossReward)
    {
        _bossRewardPanel->SetupRewardData(_bossReward);
    }
    _buildReward = data->BaseMissionReward(EValueEntity::BuildCurrency);
    _buildRewardPanel->SetActive(_buildReward != nullptr);
    if (_buildReward)
    {
        _buildRewardPanel->SetupRewardData(_buildReward);
    }
    // The claim methods pass no amounts, so what is stored here is what they claim; the panels
    // merely display it. It has to follow the assignments above.
    _missionRewardHandler->SetReward(_normalReward, _bossReward, _leagueStars, _buildReward);
    RepaintMultiplierRewards();
}

// Fills the screen for a side job, whose one reward is career experience. All the other rewards
// are cleared, since this state may have shown a campaign mission before.
void CMissionResultMenuSuccessStateVariant0::InitializeJobData(const CJobResultsData& job)
{
    _isJobResults = true;
    SetCircles(job.Stats.HeadshotAccuracy, job.Stats.CountAgentsKilled, job.Stats.TotalCountAgents, job.Stats.Accuracy);
    // A null _resultsData also keeps the headshot steps of the reveal and of the multiplier from
    // running for a job.
    _resultsData.reset();
    // The experience takes the place of the base reward, so that code reading
    // NormalReward().BaseReward serves jobs and campaign missions alike.
    _normalReward = SSoftCurrencyBaseMissionReward{job.CareerXpReward, nullptr, nullptr, nullptr};
    _bossReward.reset();
    _leagueStars.reset();
    _buildReward.reset();
    _normalRewardPanel->SetupRewardData(job.CareerXpReward);
    _normalRewardPanel->SetActive(true);
    for (auto* panel : {&*_headshotsRewardPanel, &*_leagueStarsRewardPanel, &*_bossRewardPanel, &*_buildRewardPanel})
    {
        panel->SetActive(false);
    }
    _missionRewardHandler->SetReward(job.CareerXpReward);
    RepaintMultiplierRewards();
}

// Lists the active panels for the multiplier viewers, so it has to run after the panels have been
// switched on or off. The counts go out unmultiplied and the multiplier separately.
void CMissionResultMenuSuccessStateVariant0::RepaintMultiplierRewards()
{
    const auto multiplier = static_cast<float>(_remoteConfig->GetValue(ERemoteConfigKey::RewardedAdMultiplierOnMissionEnd).IntValue);
    std::vector<SRewardMultiplierData> rewards;
    // This order, boss reward first, is the one the viewers receive; it differs from that of
    // Panels().
    for (auto* panel : {&*_bossRewardPanel, &*_normalRewardPanel, &*_headshotsRewardPanel, &*_leagueStarsRewardPanel, &*_buildRewardPanel})
    {
        if (panel->IsActive())
        {
            rewards.emplace_back(panel->ValueEntity(), panel->GetRewardTextIcon(), panel->Count());
        }
    }
    for (auto& viewer : _multiplierRewardsViewers)
    {
        viewer->SetRewards(rewards);
        viewer->Repaint(multiplier);
    }
}

// Plays the reveal step by step. After the first delay each awaited step is tied to the skip
// token, so a tap ends the routine where it stands and OnShowAnimationInterrupted supplies the
// rest. A step added here needs its final form there and its start pose in Hide.
CTask<> CMissionResultMenuSuccessStateVariant0::ProcessShowAnimation()
{
    using namespace SuccessStateDetail;
    // The first wait is not the skip's: a tap then still ends in the final form, through the check afterwards.
    co_await DelayUnscaled(SuccessScreenDelay);
    const CCancellationToken token = CtsAnimation() ? CtsAnimation()->Token() : CCancellationToken();
    token.ThrowIfCancellationRequested();

    auto& group = CanvasGroup();
    TweenFade(group, group.Alpha(), 1.0f, 0.12f).SetUnscaled();
    // The wave runs beside the table and is not awaited. The lambda captures nothing and takes its
    // data as parameters: parameters live in the coroutine's frame, while captures would be gone
    // with the temporary lambda at the first suspension.
    [](CTextWaveAnim& wave, CCancellationToken waveToken) -> CTask<>
    {
        co_await DelayUnscaled(0.12);
        // The delay itself does not watch the token, so a tap during it is noticed here, before
        // the wave can start over the final form.
        waveToken.ThrowIfCancellationRequested();
        wave.Object().Transform().SetLocalScale(vec3(1));
        co_await wave.PlayAnim();
    }(*_textWaveAnim, token)
                                                                 .OwnedBy(*this)
                                                                 .Forget();

    auto& table = _viewTableContent.CanvasGroup();
    auto fade = TweenFade(table, table.Alpha(), 1.0f, 0.2f).SetEase(EEase::InOutSine).SetUnscaled();
    auto scale = TweenScale(_viewTableContent.RectTransform().Object().Transform(), 1.0f, 0.3f).SetEase(EEase::OutBack).SetUnscaled();
    // Both tweens start together, so this lasts as long as the 0.3 s scale, with the fade done
    // after 0.2 s.
    co_await WhenAll({Await(fade), Await(scale)}).CancelledBy(token);

    std::vector<CTask<>> circles;
    circles.push_back(_progressEnemyKill->ShowProgress(token));
    circles.push_back(_progressHitAccuracy->ShowProgress(token));
    circles.push_back(_progressHeadshot->ShowProgress(token));
    co_await WhenAll(std::move(circles)).CancelledBy(token);
    co_await _panelsViewController->PlayAnimation(token).CancelledBy(token);

    // The texts are made visible before the counting below begins, on inactive panels too.
    for (auto* panel : Panels())
    {
        panel->SetVisibleTotalRewardText();
    }
    std::vector<CTask<>> counts;
    // Needs no IsActive check, as campaign and job setup both switch this panel on. A missing base
    // reward counts from 0 to 0.
    counts.push_back(
        _normalRewardPanel->TweenTotalRewardText(0, _normalReward.BaseReward ? _normalReward.BaseReward->Count() : 0, token, true, 0));
    // An active panel guarantees a reward pointer here; the league and build counts rely on the
    // same rule.
    if (_bossRewardPanel->IsActive())
    {
        counts.push_back(_bossRewardPanel->TweenTotalRewardText(0, _bossReward->Count(), token, true, 0));
    }
    // The points come from the campaign data and not from a reward pointer, so that data is
    // checked as well.
    if (_headshotsRewardPanel->IsActive() && _resultsData)
    {
        counts.push_back(_headshotsRewardPanel->TweenTotalRewardText(0, _resultsData->HeadshotProgress.second, token, true, 0));
    }
    if (_leagueStarsRewardPanel->IsActive())
    {
        counts.push_back(_leagueStarsRewardPanel->TweenTotalRewardText(0, _leagueStars->Count(), token, true, 0));
    }
    if (_buildRewardPanel->IsActive())
    {
        counts.push_back(_buildRewardPanel->TweenTotalRewardText(0, _buildReward->Count(), token, true, 0));
    }
    co_await WhenAll(std::move(counts)).CancelledBy(token);

    std::vector<CTask<>> underlines;
    for (auto* panel : Panels())
    {
        if (panel->IsActive())
        {
            underlines.push_back(panel->TweenUnderlayTotalRewardText(token, 0.1f));
        }
    }
    co_await WhenAll(std::move(underlines)).CancelledBy(token);
    co_await _footerContent->ShowContentAsync(token).CancelledBy(token);
    // Follows the footer's content, the same order as in the interrupted path.
    _tableSizer->TryMoveContentToBottomReward();
}

// Sets at once what the reveal would have reached, from whatever point it was cut off. It
// therefore assumes nothing about which steps have already run.
void CMissionResultMenuSuccessStateVariant0::OnShowAnimationInterrupted()
{
    CanvasGroup().SetAlpha(1);
    // Killed before alpha and scale are set, otherwise the table's running tweens would overwrite
    // the final values.
    _viewTableContent.KillTweens(false);
    _viewTableContent.CanvasGroup().SetAlpha(1);
    _viewTableContent.RectTransform().Object().Transform().SetLocalScale(vec3(1));
    _progressHeadshot->InterruptAnimation();
    _progressEnemyKill->InterruptAnimation();
    _progressHitAccuracy->InterruptAnimation();
    _panelsViewController->InterruptAnimation();
    // The wave sets this scale only after its 0.12 s wait; a tap before that would leave the text
    // at the 0 that Hide gave it.
    _textWaveAnim->Object().Transform().SetLocalScale(vec3(1));
    for (auto* panel : Panels())
    {
        panel->OnShowAnimationInterrupted();
    }
    _footerContent->ShowImmediately();
    _tableSizer->TryMoveContentToBottomReward();
}

// Returns the view to the pose the next reveal starts from. The object is deactivated first, so
// the resets are not seen.
void CMissionResultMenuSuccessStateVariant0::Hide()
{
    SetActive(false);
    _progressHitAccuracy->ResetView();
    _progressEnemyKill->ResetView();
    _progressHeadshot->ResetView();
    CanvasGroup().SetAlpha(0);
    for (auto* panel : Panels())
    {
        panel->Hide();
    }
    _buildRewardTrayIcon->HideInstant();
    for (auto* panel : Panels())
    {
        panel->SetFillUnderline(0);
    }
    _tableSizer->ResetEventPosition();
    _textWaveAnim->Object().Transform().SetLocalScale(vec3(0));
    _viewTableContent.CanvasGroup().SetAlpha(0);
    // The reveal scales the table from this 0.2 up to 1.
    _viewTableContent.RectTransform().Object().Transform().SetLocalScale(vec3(0.2f));
    _footerContent->HideContent();
    CBaseMissionResultMenuState::Hide();
}

void CNormalMissionMenuController::ReturnToMainMenu()
{
    _parentContent->ReturnToMainMenu();
}

// Asks the handler and not the panel, so the icon follows the reward about to be claimed. Both
// claim paths call this before claiming, while the handler still holds what SetReward gave it.
void CNormalMissionMenuController::TryShowBuildRewardTrayIcon()
{
    if (_parentContent->MissionRewardHandler().BuildReward())
    {
        _parentContent->BuildRewardTrayIcon().Show();
    }
}

void CNormalMissionMenuController::AddTotalRewards()
{
    using namespace SuccessStateDetail;
    auto& state = *_parentContent;
    TryShowBuildRewardTrayIcon();
    // The sources are matched by position: normal, boss, league, build. They share one type, so a
    // swapped pair would compile and send particles from the wrong panel. Headshots have no source
    // of their own.
    state.MissionRewardHandler().ClaimReward({SourceOf(state.NormalRewardPanel()), SourceOf(state.BossRewardPanel()),
                                              SourceOf(state.LeagueRewardPanel()), SourceOf(state.BuildRewardPanel())});
}

// Counts the shown amounts up to their multiplied values, for example from 120 to 360 at a
// multiplier of 3. It changes texts only; the handler gets the multiplier separately. The tweens
// are not awaited, so the claim starts while they run.
void CNormalMissionMenuController::TweenPanelRewardTexts(float multiplier)
{
    using namespace SuccessStateDetail;
    auto& state = *_parentContent;
    const int main = state.NormalReward().BaseReward ? state.NormalReward().BaseReward->Count() : 0;
    // A job's panel tweens its text alone; a campaign panel uses the same call as the reveal, with
    // other flags.
    if (state.IsJobResults())
    {
        state.NormalRewardPanel().TweenTotalRewardTextOnly(main, Floored(main, multiplier), {}).Forget();
    }
    else
    {
        state.NormalRewardPanel().TweenTotalRewardText(main, Floored(main, multiplier), {}, false, 0).Forget();
    }
    if (state.BossRewardPanel().IsActive())
    {
        const int boss = state.BossReward()->Count();
        state.BossRewardPanel().TweenTotalRewardText(boss, Floored(boss, multiplier), {}, false, 0).Forget();
    }
    if (_remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue && state.HeadshotsRewardPanel().IsActive() &&
        state.ResultsData())
    {
        // The points are read from the campaign results, hence the check for them above; a job has
        // none.
        const int heads = state.ResultsData()->HeadshotProgress.second;
        state.HeadshotsRewardPanel().TweenTotalRewardText(heads, Floored(heads, multiplier), {}, false, 0).Forget();
    }
    if (state.LeagueRewardPanel().IsActive())
    {
        const int stars = state.LeagueStars()->Count();
        state.LeagueRewardPanel().TweenTotalRewardText(stars, Floored(stars, multiplier), {}, false, 0).Forget();
    }
    if (state.BuildRewardPanel().IsActive())
    {
        const int build = state.BuildReward()->Count();
        state.BuildRewardPanel().TweenTotalRewardText(build, Floored(build, multiplier), {}, false, 0).Forget();
    }
}

void CNormalMissionMenuController::AddTotalRewardsWithMultiplier(float multiplier)
{
    using namespace SuccessStateDetail;
    TweenPanelRewardTexts(multiplier);
    TryShowBuildRewardTrayIcon();
    auto& state = *_parentContent;
    auto* variant = state.FooterContent().CurrentVariant();
    // Without a footer variant, or with variant 0, the particles start at the panels, as in the
    // claim without a multiplier.
    if (!variant || variant->AbTestVariant() == 0)
    {
        state.MissionRewardHandler().ClaimRewardWithMultiplier({SourceOf(state.NormalRewardPanel()), SourceOf(state.BossRewardPanel()),
                                                                SourceOf(state.LeagueRewardPanel()), SourceOf(state.BuildRewardPanel())},
                                                               multiplier);
        return;
    }
    // Other variants may supply their own start points, and each one left unset falls back to its
    // panel. The build reward has no such holder and starts at its panel in either case.
    state.MissionRewardHandler().ClaimRewardWithMultiplier(
        {GetVariantHolderOrPanelSource(variant->NormalRewardParticleHolder(), state.NormalRewardPanel()),
         GetVariantHolderOrPanelSource(variant->BossRewardParticleHolder(), state.BossRewardPanel()),
         GetVariantHolderOrPanelSource(variant->LeagueRewardParticleHolder(), state.LeagueRewardPanel()),
         SourceOf(state.BuildRewardPanel())},
        multiplier);
}

REGISTER_COMPONENT(CMissionResultMenuSuccessStateVariant0);
REGISTER_COMPONENT(CNormalMissionMenuController);

} // namespace Morvik
