#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"
#include "data/values/EValueEntity.h"
#include "game/ui/topbar/SpendCurrencyAnimation.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

struct CRunSpendCurrencyParticlesSignal;

/// Where the spent amounts of one currency float off.
struct SSpendCurrencyTarget
{
    ServerData::EValueEntity Currency = ServerData::EValueEntity::None;
    Platform::CRef<Platform::CRectTransform> Target;

    AUTHORED_FIELDS(SSpendCurrencyTarget, Currency, Target)
};

/// Floats the amount of every charged price off its currency's field, one pooled label per charge.
class CSpendCurrencyAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// The labels on screen now.
    std::size_t PlayingCount() const { return _pool ? _pool->UsedObjects().size() : 0; }

private:
    void OnRunSpend(const CRunSpendCurrencyParticlesSignal& signal);

    std::vector<SSpendCurrencyTarget> _valuesTargets;
    Platform::CRef<CSpendCurrencyAnimation> _template;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _pool;

    AUTHORED_FIELDS(CSpendCurrencyAnimator, _valuesTargets, _template)
};

} // namespace Morvik
