#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/BundledPool.h"
#include "engine/pools/PooledObject.h"

#include <optional>

namespace Platform
{
class CCanvasGroup;
}

namespace Morvik
{

class CDamageIndicatorHandler;
struct CGameTimeTickSignal;

/// One arrow around the screen centre that points toward whoever shot the player, fading over two seconds of game
/// time. Its graphic is drawn pointing up.
class CDamageIndicator final : public Platform::CComponent,
                               public OrvaneEngine::IOnReturnToPool,
                               public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    static constexpr float VisibleTime = 2.0f;

    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Setup(Platform::quat rotation, CDamageIndicatorHandler& handler);
    void OnReturnToPool() override;

    float Alpha() const;

private:
    void OnGameTimeTick(const CGameTimeTickSignal& signal);

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<CDamageIndicatorHandler> _damageIndicatorHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    float _showTime = 0;
    std::optional<OrvaneEngine::SSubscriptionId> _eventGuid;

    AUTHORED_FIELDS(CDamageIndicator, _canvasGroup)
};

/// The HUD's pool of damage indicators, whose template comes from a bundle.
class CDamageIndicatorPool final : public OrvaneEngine::CBundledPool<CDamageIndicator>
{
};

} // namespace Morvik
