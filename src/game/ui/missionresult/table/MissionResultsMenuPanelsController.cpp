/*
 * Builds and animates the reward table of a finished mission or side job. Repaint and RepaintJob
 * first return the previous result's bonus lines to the pool, then set up the lines that apply,
 * leave them hidden and resize the table. PlayAnimation pops the lines in one after another,
 * PlayRewardValue starts their numbers counting, and InterruptAnimation completes them at once.
 * The event flag set while repainting decides whether the event line takes part in these steps, so
 * a repaint has to come first.
 */
#include "game/ui/missionresult/table/MissionResultsMenuPanelsController.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/missionresult/table/MissionProgressEventPanel.h"
#include "game/ui/missionresult/table/MissionProgressGeneralPanel.h"
#include "game/ui/missionresult/table/MissionTableSizer.h"

#include <utility>

namespace Morvik
{

using namespace Platform;

namespace
{

// Sibling positions of the two fixed lines. Bonus lines count from 0 and reach 6 at most, with the
// subscription and all six bonus kinds present, so they stay below both.
constexpr int EventLineIndex = 19;
constexpr int LevelLineIndex = 20;
constexpr float LineDelay = 0.12f;
// The same length as CMissionTotalRewardPanel::TextAnimDuration, so the lines and a total started
// together also end together.
constexpr float RewardCountDuration = 0.6f;

} // namespace

void CMissionResultsMenuPanelsController::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                                 IGameModeManager& gameModeManager)
{
    _instantiator = &instantiator;
    _gameModeManager = &gameModeManager;
}

// Uses the injected instantiator, so Inject comes first; the repaints need the pool created here.
void CMissionResultsMenuPanelsController::Initialize()
{
    _missionPointPool =
        OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _lineTemplate.Get(), CRef<CObject>(_progressPanelsRoot->Object()));
}

CMissionProgressGeneralPanel& CMissionResultsMenuPanelsController::TakeLine()
{
    return _missionPointPool->Get<CMissionProgressGeneralPanel>();
}

// Lines come in the pool's order, and PlayAnimation takes its delays from that order rather than
// from the sibling positions.
std::vector<CMissionProgressGeneralPanel*> CMissionResultsMenuPanelsController::BonusLines() const
{
    std::vector<CMissionProgressGeneralPanel*> lines;
    for (auto* pooled : _missionPointPool->UsedObjects())
    {
        lines.push_back(pooled->Object().GetComponent<CMissionProgressGeneralPanel>());
    }
    return lines;
}

// Lines are numbered in the order they are added: with a subscription reward, 2 injuries and 3
// headshots they get 0, 1 and 2, the last two with badges for 2 and 3, and the table is sized for
// three bonus lines.
void CMissionResultsMenuPanelsController::Repaint(const CMissionResultsData& data)
{
    _bonusIndex = 0;
    _missionPointPool->ReturnAll();
    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    _eventRewardPanel->Object().SetActive(false);

    if (data.SubscriptionReward && data.SubscriptionReward->Count() > 0)
    {
        auto& line = TakeLine();
        // No count is passed, so this line has no badge.
        line.Setup(_bonusIndex++, "Mission.Bonus.Subscription", data.SubscriptionReward, _premiumTextColor);
        line.ResetView();
    }
    const std::pair<const CProgressReward*, const char*> bonuses[] = {
        {&data.LongShotProgress, "Mission.Bonus.LongShot"},           {&data.InjuryProgress, "Mission.Bonus.Injury"},
        {&data.ExplosiveKillProgress, "Mission.Bonus.ExplosiveKill"}, {&data.DriverKillProgress, "Mission.Bonus.Driver"},
        {&data.MovingTargetsProgress, "Mission.Bonus.MovingTarget"},  {&data.HeadshotProgress, "Mission.Bonus.Headshot"},
    };
    for (const auto& [progress, key] : bonuses)
    {
        // The pair holds the reward and how often it was earned; a kind not earned takes no line
        // and no position.
        if (progress->second >= 1)
        {
            auto& line = TakeLine();
            line.Setup(_bonusIndex++, key, progress->first, _textColor, progress->second);
            line.ResetView();
        }
    }

    // The headshot event's state 1 is "running"; its second item says whether the event could be reached.
    _isEventActive = mode && static_cast<int>(mode->HeadshotManiaEventState().first) == 1;
    if (_isEventActive)
    {
        // A running event implies that the mode exists, so it can be dereferenced here.
        _eventRewardPanel->Object().SetActive(true);
        // The event's points are the mission's headshot count, not the headshot reward.
        _eventRewardPanel->Setup(EventLineIndex, data.HeadshotProgress.second, mode->HeadshotManiaEventState().second);
        _eventRewardPanel->ResetView();
    }

    // Only the first base reward is shown; with none, the null reward makes the line read 0 soft
    // currency.
    _levelRewardPanel->Setup(LevelLineIndex, "Mission.LevelReward",
                             data.BaseMissionRewards.empty() ? nullptr : data.BaseMissionRewards.front(), _textColor);
    _levelRewardPanel->ResetView();
    _tableSizer->RecalculateSize(_bonusIndex, _isEventActive);
}

// A side job has only the level line, here carrying career XP. The event flag must be cleared as
// well, or the animations would include the event line left from an earlier mission.
void CMissionResultsMenuPanelsController::RepaintJob(const CRewardEntity& careerXpReward)
{
    _bonusIndex = 0;
    _missionPointPool->ReturnAll();
    _isEventActive = false;
    _eventRewardPanel->Object().SetActive(false);
    _levelRewardPanel->Setup(LevelLineIndex, SideJobCompletedLabelKey, careerXpReward, _textColor);
    _levelRewardPanel->ResetView();
    _tableSizer->RecalculateSize(0, false);
}

// The pointers describe the current result only; the next repaint returns the bonus lines to the
// pool, so fetch them anew instead of keeping them.
std::vector<CMissionProgressPanel*> CMissionResultsMenuPanelsController::AnimatedLines() const
{
    std::vector<CMissionProgressPanel*> lines;
    for (auto* line : BonusLines())
    {
        lines.push_back(line);
    }
    lines.push_back(&*_levelRewardPanel);
    if (_isEventActive)
    {
        lines.push_back(&*_eventRewardPanel);
    }
    return lines;
}

CTask<> CMissionResultsMenuPanelsController::PlayAnimation(CCancellationToken token)
{
    std::vector<CTask<>> pops;
    const auto bonus = BonusLines();
    for (std::size_t i = 0; i < bonus.size(); ++i)
    {
        pops.push_back(bonus[i]->PlayAnimation(static_cast<float>(i) * LineDelay, token));
    }
    pops.push_back(_levelRewardPanel->PlayAnimation(static_cast<float>(bonus.size()) * LineDelay, token));
    if (_isEventActive)
    {
        // The event line has no place in the stagger and appears together with the first line.
        pops.push_back(_eventRewardPanel->PlayAnimation(0, token));
    }
    co_await WhenAll(std::move(pops)).CancelledBy(token);
}

// Hands the counts back unawaited, so the caller can wait for them along with its own animations.
// Lines without a reward finish immediately.
std::vector<CTask<>> CMissionResultsMenuPanelsController::PlayRewardValue(CCancellationToken token)
{
    std::vector<CTask<>> counts;
    for (auto* line : AnimatedLines())
    {
        counts.push_back(line->AnimateRewardValue(RewardCountDuration, token));
    }
    return counts;
}

// Puts the lines in their final form, but delayed pop-ins and running counts stop only through the
// tokens they were given.
void CMissionResultsMenuPanelsController::InterruptAnimation()
{
    for (auto* line : AnimatedLines())
    {
        line->InterruptAnimation();
    }
}

REGISTER_COMPONENT(CMissionResultsMenuPanelsController);

} // namespace Morvik
