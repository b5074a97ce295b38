/*
 * Turns each spend signal into a floating label over the field of the currency concerned. The
 * label comes from the pool, is set up, then played, and its callback returns it to the same pool.
 * Charges that overlap in time each get their own label.
 */
#include "game/ui/topbar/SpendCurrencyAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CSpendCurrencyAnimator::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IEventBus& eventBus)
{
    _instantiator = &instantiator;
    _eventBus = &eventBus;
}

void CSpendCurrencyAnimator::Initialize()
{
    // The pool is made before the subscription, so OnRunSpend never meets a null _pool.
    _pool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _template.Get(), CRef<CObject>(Object()));
    _template->Object().SetActive(false);
    _eventBus->Subscribe(this, &CSpendCurrencyAnimator::OnRunSpend);
}

void CSpendCurrencyAnimator::OnRunSpend(const CRunSpendCurrencyParticlesSignal& signal)
{
    const auto* data = dynamic_cast<const CEntityParticleData*>(signal.ParticleData.get());
    // Particle data of another kind, or a reward that is not a consumable, leaves entity null and
    // the signal is dropped.
    const auto* entity = data ? dynamic_cast<const ServerData::CConsumableValueEntity*>(data->Reward.Entity.get()) : nullptr;
    if (!entity)
    {
        return;
    }
    // The first entry for a currency wins; a later duplicate is never reached, even if the first
    // has no target.
    auto found = std::ranges::find_if(_valuesTargets, [entity](const auto& entry) { return entry.Currency == entity->Id(); });
    if (found == _valuesTargets.end() || !found->Target)
    {
        return;
    }
    CRef<CRectTransform> target = found->Target;
    auto& label = _pool->Get<CSpendCurrencyAnimation>();
    label.Setup(entity->Count(), *target);
    label.Play([this](CSpendCurrencyAnimation& done) { _pool->Return(done); });
}

REGISTER_COMPONENT(CSpendCurrencyAnimator);

} // namespace Morvik
