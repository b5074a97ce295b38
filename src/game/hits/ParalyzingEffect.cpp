#include "game/hits/ParalyzingEffect.h"

#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

void CParalyzingEffect::Apply(SAgentEffectContext& context)
{
    // Without a model there is no body to hang the visual on; one taken anyway would show wherever its pool left it.
    if (context.FocusTransform)
    {
        auto& visual = _vfxCollection.Get<CTimedVisual>(EVfxId::Paralyzed);
        visual.Setup(_vfxCollection);
        visual.SetParent(*context.FocusTransform);
        _visual = &visual;
    }
    if (context.State)
    {
        // The character's states decide when the paralysis ends.
        context.State->SetInterruptedState(EAgentState::Paralysis);
    }
}

void CParalyzingEffect::Cancel()
{
    if (auto* visual = _visual.Get())
    {
        visual->Return();
    }
    _visual.Reset();
}

std::shared_ptr<IEffect> CParalyzingEffectFactory::Create()
{
    return std::make_shared<CParalyzingEffect>(_vfxCollection);
}

} // namespace Morvik
