#include "engine/menus/strategies/BlendMenuStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace OrvaneEngine
{

using namespace Platform;

void CBlendMenuStrategy::Initialize(CObject& rootTransform, CObject& menuTransform)
{
    CBaseMenuStrategy::Initialize(rootTransform, menuTransform);
    _canvasGroup = CRef<CCanvasGroup>(menuTransform.GetComponent<CCanvasGroup>());
}

CTask<> CBlendMenuStrategy::ApplyAnim(CCancellationToken token, CMenuAnim anim)
{
    // On real time: a menu opened over a paused game (time scale 0) must still finish, or its input lock would
    // hold the whole UI.
    co_await RunProgress(anim.Duration(), true, [this, &anim](float progress) { Apply(anim, progress); }, token);
    Apply(anim, 1);
}

void CBlendMenuStrategy::Apply(const CMenuAnim& anim, float progress)
{
    _canvasGroup->SetAlpha(anim.AlphaAnimCurve().Evaluate(progress));
}

REGISTER_COMPONENT(CBlendMenuStrategy);

} // namespace OrvaneEngine
