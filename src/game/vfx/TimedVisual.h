#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "engine/events/EventBus.h"
#include "engine/pools/PooledObject.h"
#include "game/vfx/Visual.h"

#include <optional>
#include <vector>

namespace Platform
{
class CObject;
}

namespace Morvik
{

struct CGameTimeTickSignal;

/// A start size drawn between two values for each particle.
struct SParticleSizeRange
{
    float Min = 0.1f;
    float Max = 0.1f;

    friend bool operator==(const SParticleSizeRange&, const SParticleSizeRange&) = default;
};

/// The common visual: plays its particles for a while on the mission clock, lets them fade for a while more, then
/// returns itself. It pauses with the game and slows in the kill camera. Whatever one use overrides (parent, layer,
/// scale, scaled start sizes) is undone when it goes back to its pool.
class CTimedVisual final : public CVisual, public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    /// With its own two times.
    void Setup(CVfxCollection& collection);
    void Setup(CVfxCollection& collection, float stopEmissionInSeconds, float endInSeconds);

    void SetPositionAndRotation(Platform::vec3 position, Platform::quat rotation);
    void SetTransform(const Platform::CTransform& source);
    /// Remembers the first parent of this use, then sits at the new parent's origin.
    void SetParent(Platform::CTransform& parent);
    void SetLocalPosition(Platform::vec3 localPosition);
    void SetLocalScale(float scale);
    void SetLayer(int layer);
    /// Not undone on return.
    void SetStartParticleSize(SParticleSizeRange size);
    /// Multiplies every start size; undone on return.
    void SetScaleStartParticleSize(float scale);
    void StopEmission();

    bool IsActive() const;
    std::vector<Platform::CParticleSystem*> ParticleSystems() const;
    std::vector<Platform::CTransform*> AllTransforms() const;

    float EmissionTimeLeft() const { return _emissionTime; }

    void OnReturnToPool() override;
    /// One step of game time; the clock's tick calls it.
    void Tick(float deltaTime);

private:
    void OnGameTimeTick(const CGameTimeTickSignal& signal);

    float _stopEmissionInSeconds = 1.0f;
    float _endInSeconds = 1.0f;

    float _emissionTime = 0.0f;
    float _stopTime = 0.0f;
    bool _subscribed = false;
    Platform::CRef<Platform::CObject> _previousParent;
    bool _isParentOverridden = false;
    std::optional<int> _previousLayer;
    std::optional<Platform::vec3> _previousScale;
    std::vector<std::pair<Platform::CRef<Platform::CParticleSystem>, Platform::vec2>> _defaultStartSize;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CTimedVisual, _stopEmissionInSeconds, _endInSeconds)
};

} // namespace Morvik
