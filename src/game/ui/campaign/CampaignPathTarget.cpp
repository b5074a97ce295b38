/*
 * Puts the target marks on a mission point and runs their endless pulse. SetTarget moves the panel
 * under the point's holder, Play starts one scale tween and one fade tween per mark, and Stop
 * hides the panel and resets the marks. Play and Stop both go through StopTweens, so calling Play
 * twice restarts the pulse instead of stacking loops.
 */
#include "game/ui/campaign/CampaignPathTarget.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "game/ui/campaign/CampaignPathItem.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CCampaignPathTarget);

void CCampaignPathTarget::SetTarget(const CCampaignPathItem& item)
{
    auto& holder = item.MissionTargetTagHolder();
    Object().SetParent(&holder.Object(), false);
    // The anchored position is relative to the parent, so it is zeroed only after the panel has
    // moved under the new holder.
    RectTransform().SetAnchoredPosition({0, 0});
    Object().Transform().SetLocalScale(holder.Object().Transform().LocalScale());
}

void CCampaignPathTarget::Play()
{
    SetVisible(true);
    StopTweens();
    const float count = static_cast<float>(_tags.size());
    for (std::size_t i = 0; i < _tags.size(); ++i)
    {
        auto& tag = _tags[i];
        auto* group = &tag.CanvasGroup();
        auto& transform = tag.RectTransform().Object().Transform();
        transform.SetLocalScale(vec3(_startScale, _startScale, 1));
        group->SetAlpha(_startAlpha);
        // Spreads the starts evenly over one cycle: with 1.4 s and four tags the delays are 0,
        // 0.35, 0.7 and 1.05 s. An empty list never gets here, so the division by zero count does
        // not arise.
        const float delay = _animationDuration / count * static_cast<float>(i);
        _scaleTweens.push_back(TweenScale(transform, vec3(_endScaleScale, _endScaleScale, 1), _animationDuration)
                                   .SetDelay(delay)
                                   .SetLoops(-1, ELoopType::Restart)
                                   .SetEase(EEase::OutQuad)
                                   .SetUnscaled());
        _fadeTweens.push_back(TweenFade(*group, _startAlpha, 0, _animationDuration)
                                  .SetDelay(delay)
                                  .SetLoops(-1, ELoopType::Restart)
                                  .SetEase(EEase::Linear)
                                  .SetUnscaled());
    }
}

void CCampaignPathTarget::Stop()
{
    SetVisible(false);
    StopTweens();
    // The tweens are already killed here; a running one would overwrite these values.
    for (auto& tag : _tags)
    {
        tag.RectTransform().Object().Transform().SetLocalScale(vec3(_startScale, _startScale, 1));
        tag.CanvasGroup().SetAlpha(0);
    }
}

void CCampaignPathTarget::StopTweens()
{
    for (auto& tween : _scaleTweens)
    {
        tween.Kill();
    }
    for (auto& tween : _fadeTweens)
    {
        tween.Kill();
    }
    _scaleTweens.clear();
    _fadeTweens.clear();
}

} // namespace Morvik
