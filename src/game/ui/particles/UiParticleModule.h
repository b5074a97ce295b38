#pragma once

#include "platform/content/Fields.h"
#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/sheetparticles/SheetParticleData.h"
#include "engine/sheetparticles/UiSheetParticleModule.h"
#include "game/ui/particles/ParticleEntityId.h"
#include "game/ui/particles/sources/ICurrencyParticlesSource.h"
#include "game/ui/particles/sources/UiParticlesSourceProvider.h"
#include "game/ui/particles/targets/ICurrencyParticlesTarget.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace OrvaneEngine
{

class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CEntityParticleData;
class IUiParticleCountProvider;
struct CGameModeDeactivatedSignal;

/// One particle end as the module keeps it: a scene component, which may go while particles fly, or a plain end
/// the module made for one request and owns.
template <class T>
class CParticleEnd
{
public:
    CParticleEnd() = default;
    /// A scene end: followed until its owner ends.
    explicit CParticleEnd(T* end);
    /// An end of the module's own.
    explicit CParticleEnd(std::shared_ptr<T> owned) : _end(owned.get()), _owned(std::move(owned)) {}

    T* Get() const
    {
        if (!_watched)
        {
            return _end;
        }
        auto token = _token.lock();
        return token && token->Alive ? _end : nullptr;
    }
    bool IsOwned() const { return static_cast<bool>(_owned); }
    bool operator==(const CParticleEnd& other) const { return _end == other._end; }

private:
    T* _end = nullptr;
    std::shared_ptr<T> _owned;
    std::weak_ptr<Platform::SLifeToken> _token;
    bool _watched = false;
};

/// The worker of one particle kind: for each request it picks where the particles start and land, tells both ends
/// what is coming, starts the emission and hands every start and landing back to the ends.
class CUiParticleModule final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IUiParticleCountProvider& particleCountProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    EParticleEntityId Id() const { return _id; }
    /// Flies one request's particles and says whether any flew: none do when the kind lands only on a field on
    /// screen and none is, or when its field is gone. Throws for an entity that is not counted, before anything flies.
    bool Emit(const CEntityParticleData& data);

    void SetDefaultTarget(ICurrencyParticlesTarget& target) { _defaultTarget = CParticleEnd<ICurrencyParticlesTarget>(&target); }
    void SetTemporaryTarget(ICurrencyParticlesTarget& target) { _temporaryTarget = CParticleEnd<ICurrencyParticlesTarget>(&target); }
    /// Drops the temporary target only when it is this one.
    void ClearTemporaryTarget(const ICurrencyParticlesTarget& target);
    void SetDefaultSourceForSpend(ICurrencyParticlesSource& source)
    {
        _defaultSourceForSpend = CParticleEnd<ICurrencyParticlesSource>(&source);
    }

    /// The emissions still on their way.
    std::size_t ActiveEmissions() const { return _emissions.size(); }

private:
    /// What the module remembers of one emission while it flies.
    struct SEmission
    {
        CParticleEnd<ICurrencyParticlesSource> Source;
        CParticleEnd<ICurrencyParticlesTarget> Target;
        std::optional<int> AudioInterval;
        int Requested = 0;
        int Spawned = 0;
        int Finished = 0;
    };

    void OnParticleSpawned(const OrvaneEngine::SParticleModuleData& data);
    void OnParticleFinished(const OrvaneEngine::SParticleModuleData& data);
    void OnBatchComplete(Platform::SUniqueId guid);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void ReportUnstarted(OrvaneEngine::CUiSheetParticleModule& emitter);
    ICurrencyParticlesTarget* LandingTarget(const SEmission& emission) const;

    bool CanLandOn(const CParticleEnd<ICurrencyParticlesTarget>& target) const;

    EParticleEntityId _id = EParticleEntityId::None;
    /// Set for a kind whose only landing place is a field on one screen (the event points' counter): away from it
    /// the points are booked with nothing flying, rather than flying to the middle of a screen that does not count them.
    bool _onlyToShownTarget = false;
    /// When left unset, the provider of the manager above the module.
    Platform::COptionalRef<CUiParticlesSourceProvider> _uiParticlesSourceProvider;
    Platform::CRef<OrvaneEngine::CUiSheetParticleModule> _defaultModule;
    Platform::CRef<OrvaneEngine::CUiSheetParticleModule> _spendModule;

    Platform::CServiceRef<IUiParticleCountProvider> _particleCountProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    CParticleEnd<ICurrencyParticlesSource> _defaultSourceForSpend;
    CParticleEnd<ICurrencyParticlesTarget> _temporaryTarget;
    CParticleEnd<ICurrencyParticlesTarget> _defaultTarget;
    /// The landing point the module made for itself, kept to know it from a registered field.
    CParticleEnd<ICurrencyParticlesTarget> _fallbackTarget;
    std::unordered_map<Platform::SUniqueId, SEmission> _emissions;
    int _audioThrottleCounter = 0;

    AUTHORED_FIELDS(CUiParticleModule, _id, _onlyToShownTarget, _uiParticlesSourceProvider, _defaultModule, _spendModule)
};

template <class T>
CParticleEnd<T>::CParticleEnd(T* end) : _end(end)
{
    if (const auto* owner = dynamic_cast<const Platform::CLifetimeOwner*>(end))
    {
        _token = owner->Lifetime().Token();
        _watched = true;
    }
}

} // namespace Morvik
