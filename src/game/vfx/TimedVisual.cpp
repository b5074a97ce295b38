/*
 * A visual runs through two phases in a row: emission for _emissionTime, then a fade for
 * _stopTime, after which Return gives it to the collection. Setup starts the particles and
 * subscribes to the game-time tick, which drives both countdowns. The setters store the original
 * value the first time they override parent, layer, scale or a scaled start size, and
 * OnReturnToPool puts those values back, so the next user gets the visual as it was.
 */
#include "game/vfx/TimedVisual.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

REGISTER_COMPONENT(CTimedVisual);

void CTimedVisual::Setup(CVfxCollection& collection)
{
    Setup(collection, _stopEmissionInSeconds, _endInSeconds);
}

void CTimedVisual::Setup(CVfxCollection& collection, float stopEmissionInSeconds, float endInSeconds)
{
    SetCollection(collection);
    _emissionTime = stopEmissionInSeconds;
    _stopTime = endInSeconds;
    // Setup may run again before the visual is returned; a second subscription would count the
    // time down twice per tick.
    if (!_subscribed && _eventBus)
    {
        _eventBus->Subscribe(this, &CTimedVisual::OnGameTimeTick);
        _subscribed = true;
    }
    for (Platform::CParticleSystem* particles : ParticleSystems())
    {
        particles->Play();
    }
}

void CTimedVisual::OnGameTimeTick(const CGameTimeTickSignal& signal)
{
    Tick(signal.DeltaTime);
}

void CTimedVisual::Tick(float deltaTime)
{
    // The end time starts counting after emission stops, so the two add up. With 1 s each and
    // ticks of 0.5 s, emission stops on the second tick and the visual returns on the fourth. The
    // tick that ends emission takes nothing from _stopTime.
    if (_emissionTime > 0.0f)
    {
        _emissionTime -= deltaTime;
        if (_emissionTime <= 0.0f)
        {
            StopEmission();
        }
        return;
    }
    if (_stopTime > 0.0f)
    {
        _stopTime -= deltaTime;
    }
    // This is a separate test so that an end time of 0 returns the visual on the first tick after
    // emission.
    if (_stopTime <= 0.0f)
    {
        Return();
    }
}

void CTimedVisual::SetPositionAndRotation(Platform::vec3 position, Platform::quat rotation)
{
    Transform().SetPositionAndRotation(position, rotation);
}

void CTimedVisual::SetTransform(const Platform::CTransform& source)
{
    Transform().SetPositionAndRotation(source.Position(), source.Rotation());
}

void CTimedVisual::SetParent(Platform::CTransform& parent)
{
    // Later calls in the same use must not replace the remembered parent. The flag records the
    // override because _previousParent can itself be empty.
    if (!_isParentOverridden)
    {
        _previousParent = Platform::CRef<Platform::CObject>(Object().Parent());
        _isParentOverridden = true;
    }
    Object().SetParent(&parent.Object(), false);
    Transform().SetLocalPosition(Platform::vec3(0.0f));
    Transform().SetLocalRotation(Platform::quat(1, 0, 0, 0));
}

void CTimedVisual::SetLocalPosition(Platform::vec3 localPosition)
{
    Transform().SetLocalPosition(localPosition);
}

void CTimedVisual::SetLocalScale(float scale)
{
    // Just the first call stores the scale: after SetLocalScale(2) and SetLocalScale(3), the
    // return restores the scale from before both.
    if (!_previousScale)
    {
        _previousScale = Transform().LocalScale();
    }
    Transform().SetLocalScale(Platform::vec3(scale));
}

void CTimedVisual::SetLayer(int layer)
{
    if (!_previousLayer)
    {
        _previousLayer = Object().Layer();
    }
    Object().SetLayerRecursively(layer);
}

void CTimedVisual::SetStartParticleSize(SParticleSizeRange size)
{
    for (Platform::CParticleSystem* particles : ParticleSystems())
    {
        particles->SetStartSize({size.Min, size.Max});
    }
}

void CTimedVisual::SetScaleStartParticleSize(float scale)
{
    for (Platform::CParticleSystem* particles : ParticleSystems())
    {
        const bool remembered = std::any_of(_defaultStartSize.begin(), _defaultStartSize.end(),
                                            [particles](const auto& entry) { return entry.first.Get() == particles; });
        // The size is stored before the first scaling, while the factors build up: a size of 0.1
        // scaled by 2 and then by 3 becomes 0.6, and 0.1 comes back on return. A size given
        // earlier through SetStartParticleSize is what gets remembered.
        if (!remembered)
        {
            _defaultStartSize.emplace_back(Platform::CRef<Platform::CParticleSystem>(particles), particles->StartSize());
        }
        particles->SetStartSize(particles->StartSize() * scale);
    }
}

void CTimedVisual::StopEmission()
{
    for (Platform::CParticleSystem* particles : ParticleSystems())
    {
        particles->Stop();
    }
}

bool CTimedVisual::IsActive() const
{
    return Object().ActiveInHierarchy();
}

std::vector<Platform::CParticleSystem*> CTimedVisual::ParticleSystems() const
{
    return Object().GetComponentsInChildren<Platform::CParticleSystem>(true);
}

// Walks the tree with its own stack instead of recursion. The object itself comes first and the
// last child is taken before its siblings: children A and B give the object, B with its
// descendants, then A.
std::vector<Platform::CTransform*> CTimedVisual::AllTransforms() const
{
    std::vector<Platform::CTransform*> transforms;
    std::vector<Platform::CObject*> pending{&Object()};
    while (!pending.empty())
    {
        Platform::CObject* object = pending.back();
        pending.pop_back();
        transforms.push_back(&object->Transform());
        for (Platform::CObject* child : object->Children())
        {
            pending.push_back(child);
        }
    }
    return transforms;
}

void CTimedVisual::OnReturnToPool()
{
    _emissionTime = _stopEmissionInSeconds;
    _stopTime = _endInSeconds;
    // A visual waiting in the pool must not tick, or it would count down and try to return again.
    // Clearing _subscribed lets the next Setup subscribe anew.
    if (_subscribed && _eventBus)
    {
        _eventBus->Unsubscribe(this, &CTimedVisual::OnGameTimeTick);
    }
    _subscribed = false;
    for (const auto& [particles, size] : _defaultStartSize)
    {
        // A particle system may have been destroyed since its size was stored.
        if (particles)
        {
            particles->SetStartSize(size);
        }
    }
    _defaultStartSize.clear();
    if (_isParentOverridden)
    {
        Object().SetParent(_previousParent.Get(), false);
        _isParentOverridden = false;
        _previousParent.Reset();
    }
    if (_previousLayer)
    {
        Object().SetLayerRecursively(*_previousLayer);
        _previousLayer.reset();
    }
    if (_previousScale)
    {
        Transform().SetLocalScale(*_previousScale);
        _previousScale.reset();
    }
}

} // namespace Morvik
