/*
 * Holds what the table's lines share: a translated label, a reward icon with a number, the pop-in
 * and the count-up. A derived Setup stores the key and reward; ResetView then hides the line,
 * PlayAnimation pops it in and AnimateRewardValue raises the number through the virtual SetValue.
 * InterruptAnimation puts the line straight into its end state.
 */
#include "game/ui/missionresult/table/MissionProgressPanel.h"

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/translation/ITranslation.h"
#include "data/values/EValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"

namespace Morvik
{

using namespace Platform;

void CMissionProgressPanel::Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation)
{
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
}

void CMissionProgressPanel::Initialize()
{
    // Needs Inject to have run. The label is stored as a key, so a language change can repaint it
    // without another Setup.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintLabel(); });
}

void CMissionProgressPanel::RepaintLabel()
{
    // A line not yet set up has no key and keeps its text when the language changes.
    if (!_labelKey.empty())
    {
        // A missing translation shows the key itself.
        _labelText->SetValue(_translation->GetText(_labelKey).value_or(_labelKey));
    }
}

void CMissionProgressPanel::ResetView()
{
    _viewContent.KillTweens(false);
    _viewContent.CanvasGroup().SetAlpha(0);
    _viewContent.RectTransform().Object().Transform().SetLocalScale(vec3(0.4f));
}

// Only stores the count and icon; the text changes with the next SetValue.
void CMissionProgressPanel::SetReward(ServerData::EValueEntity id, int count)
{
    _rewardCount = count;
    // The kind's own small icon when its config names one; the result screens' icon otherwise.
    const auto* config = _resourceConfigs->GetEntityConfig(id);
    _rewardIcon = config && !config->GetTextIcon().empty() ? config->GetTextIcon() : RewardTextIcon(id);
}

void CMissionProgressPanel::SetValue(int value)
{
    _rewardText->SetValue(_rewardIcon + " " + std::to_string(value));
}

CTask<> CMissionProgressPanel::PlayAnimation(float delay, CCancellationToken token)
{
    if (delay > 0)
    {
        co_await DelayUnscaled(delay);
    }
    // Stops a line whose reveal was interrupted during its delay from starting to pop in
    // afterwards.
    token.ThrowIfCancellationRequested();
    // The pop-in runs on by itself; an interrupted reveal kills it and puts the line in its final form.
    auto& group = _viewContent.CanvasGroup();
    TweenFade(group, group.Alpha(), 1.0f, 0.2f).SetEase(EEase::InOutSine).SetUnscaled();
    TweenScale(_viewContent.RectTransform().Object().Transform(), 1.0f, 0.26f).SetEase(EEase::InOutSine).SetUnscaled();
}

CTask<> CMissionProgressPanel::AnimateRewardValue(float duration, CCancellationToken token)
{
    // A zero reward keeps the text Setup wrote, without hops.
    if (_rewardCount == 0)
    {
        co_return;
    }
    // Goes through SetValue, so a derived line counts up in its own format.
    co_await CTweenExtensions::TweenValue(
        this, 0, _rewardCount, duration,
        [this](int value)
        {
            _rewardJumper->Jump();
            SetValue(value);
        },
        0.0f, token);
}

// Kills the pop-in but not the count-up, which follows its own token; unless that is cancelled
// too, its next step overwrites the final number.
void CMissionProgressPanel::InterruptAnimation()
{
    _viewContent.KillTweens(false);
    _viewContent.CanvasGroup().SetAlpha(1);
    _viewContent.RectTransform().Object().Transform().SetLocalScale(vec3(1));
    SetValue(_rewardCount);
}

} // namespace Morvik
