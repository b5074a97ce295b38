#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"
#include "game/ui/particles/hits/HitCurrencyParticle.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

/// The bursts a field flashes as flying particles hit it: at most one per interval, so a stream of landings gives a
/// steady rhythm instead of one burst each; landings in between are dropped.
class CHitCurrencyParticlesManager final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::ICtsProvider& ctsProvider);
    void Initialize() override;

    /// Shows a burst if one is allowed now.
    void TryShowParticle();
    bool CanShowParticle() const { return _canShowParticle; }

protected:
    void Update() override;

private:
    Platform::CTask<> ShowAsync();

    Platform::CRef<Platform::CRectTransform> _holder;
    Platform::CRef<CHitCurrencyParticle> _template;
    float _showTimeInterval = 0.2f;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _particlePool;
    bool _canShowParticle = true;
    float _currentTime = 0;

    AUTHORED_FIELDS(CHitCurrencyParticlesManager, _holder, _template, _showTimeInterval)
};

} // namespace Morvik
