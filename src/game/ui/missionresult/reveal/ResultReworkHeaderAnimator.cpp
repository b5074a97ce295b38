/*
 * Animates the title by tweening the spacing of two layout groups and the scale of the header text
 * together. PrepareForAnimation writes the start values, and PlayShowAsync moves from the current
 * state to the end values, so preparing comes first. ShowImmediately writes the same end values
 * without a tween.
 */
#include "game/ui/missionresult/reveal/ResultReworkHeaderAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"

namespace Morvik
{

using namespace Platform;

float CResultReworkHeaderAnimator::GetDuration(const CResultReworkAnimationConfig& config) const
{
    return config.Header().Duration;
}

void CResultReworkHeaderAnimator::PrepareForAnimation(const CResultReworkAnimationConfig& config)
{
    _layoutGroup->SetSpacing(config.Header().SpacingFrom);
    _textLayoutGroup->SetSpacing(config.Header().TextSpacingFrom);
    _headerText->Object().Transform().SetLocalScale(vec3(0));
}

void CResultReworkHeaderAnimator::ShowImmediately(const CResultReworkAnimationConfig& config)
{
    _layoutGroup->SetSpacing(config.Header().SpacingTo);
    _textLayoutGroup->SetSpacing(config.Header().TextSpacingTo);
    _headerText->Object().Transform().SetLocalScale(vec3(1));
}

CTask<> CResultReworkHeaderAnimator::PlayShowAsync(const CResultReworkAnimationConfig& config, CCancellationToken token)
{
    // The tween coroutines receive this by reference, so config has to outlive the awaited reveal.
    const SResultHeaderAnim& header = config.Header();
    std::vector<CTask<>> tweens;
    tweens.push_back(TweenSpacingAsync(*_layoutGroup, header.SpacingTo, header, token));
    tweens.push_back(TweenSpacingAsync(*_textLayoutGroup, header.TextSpacingTo, header, token));
    tweens.push_back(TweenTextScaleAsync(header, token));
    co_await WhenAll(std::move(tweens)).CancelledBy(token);
}

CTask<> CResultReworkHeaderAnimator::TweenSpacingAsync(CLinearLayoutGroup& layoutGroup, float target, const SResultHeaderAnim& header,
                                                       CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // Starts from the group's present spacing rather than from the config; after preparing with
    // the default settings, the outer group goes from -25 to 12 in 0.4 s. The lambda refers to the
    // group, which must stay alive until the tween ends.
    co_await TweenFloat(layoutGroup, layoutGroup.Spacing(), target, header.Duration,
                        [&layoutGroup](float spacing) { layoutGroup.SetSpacing(spacing); })
        .SetEase(header.SpacingEase)
        .SetUnscaled();
}

CTask<> CResultReworkHeaderAnimator::TweenTextScaleAsync(const SResultHeaderAnim& header, CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // Shares the spacing's ease and duration, so the text grows in step with the gaps.
    co_await TweenScale(_headerText->Object().Transform(), 1.0f, header.Duration).SetEase(header.SpacingEase).SetUnscaled();
}

REGISTER_COMPONENT(CResultReworkHeaderAnimator);

} // namespace Morvik
