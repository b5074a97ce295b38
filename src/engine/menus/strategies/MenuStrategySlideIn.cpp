#include "engine/menus/strategies/MenuStrategySlideIn.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace OrvaneEngine
{

using namespace Platform;

CTask<> CMenuStrategySlideIn::ApplyAnim(CCancellationToken token, CAnimData anim)
{
    // No end step: the last pass runs at progress 1 and its position stands.
    co_await RunProgress(anim.Duration(), _ignoreTimeScale, [this, &anim](float progress) { Apply(anim, progress); }, token);
}

void CMenuStrategySlideIn::Apply(const CAnimData& anim, float progress)
{
    float motion = anim.PositionYMotionCurve().Evaluate(progress);
    CObject& root = *RootTransform;
    auto* rect = root.GetComponent<CRectTransform>();
    // One screen height in the units the root moves in: canvas units under a canvas, screen pixels otherwise.
    const CCanvas* canvas = rect ? rect->Canvas() : nullptr;
    float height = canvas ? canvas->CanvasSize().y : CCanvas::ScreenSize().y;
    float start = -height;
    float offset = start + (0.0f - start) * motion;
    if (rect)
    {
        rect->SetAnchoredPosition(vec2(0, offset));
    }
    else
    {
        root.Transform().SetLocalPosition(vec3(0, offset, 0));
    }
}

REGISTER_COMPONENT(CMenuStrategySlideIn);

} // namespace OrvaneEngine
