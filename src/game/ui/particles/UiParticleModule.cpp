/*
 * Sends currency particles from a source to a target and keeps both ends informed until the batch
 * is over. Emit picks the ends, announces the amounts to them, starts the emitter and files the
 * batch under the emitter's id. The spawn and finish callbacks look the batch up by that id, pass
 * the event to its ends and send a signal, and the completion callback drops the entry. When the
 * game mode is deactivated, particles that have not started are settled by hand so that no end is
 * left waiting.
 */
#include "game/ui/particles/UiParticleModule.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/sheetparticles/UiSheetParticleModule.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/ui/particles/IUiParticleCountProvider.h"
#include "game/ui/particles/sources/SimpleParticleSource.h"
#include "game/ui/particles/sources/UiParticlesSourceProvider.h"
#include "game/ui/particles/targets/SimpleParticleTarget.h"
#include "game/ui/widgets/UiVisibilityProbe.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using OrvaneEngine::SParticleModuleData;

namespace ParticleModuleDetail
{

vec3 StartPoint(const CRectTransform& rect)
{
    vec2 centre = rect.WorldRect().Center();
    return vec3(centre.x, centre.y, 0);
}

/// On screen: in no closed or half-open menu, under no switched-off canvas and no faded-out group.
bool IsShown(CObject& object)
{
    if (!CUiVisibilityProbe(object).IsVisible())
    {
        return false;
    }
    // The walk includes the object itself and goes up to the root, since a fully faded group on
    // any ancestor hides it too.
    for (CObject* at = &object; at; at = at->Parent())
    {
        for (const auto* group : at->GetComponents<CCanvasGroup>())
        {
            if (group->Alpha() <= 0)
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace ParticleModuleDetail

void CUiParticleModule::Inject(IUiParticleCountProvider& particleCountProvider, OrvaneEngine::IEventBus& eventBus)
{
    _particleCountProvider = &particleCountProvider;
    _eventBus = &eventBus;
}

void CUiParticleModule::Initialize()
{
    // An authored provider wins; otherwise the nearest one found through the parents is used, and
    // having neither is an error.
    if (!_uiParticlesSourceProvider)
    {
        _uiParticlesSourceProvider = Object().GetComponentInParent<CUiParticlesSourceProvider>();
    }
    if (!_uiParticlesSourceProvider)
    {
        throw CReferenceError("the particle module " + Object().Name() + " has no source provider");
    }
    for (auto* emitter : {_defaultModule.Get(), _spendModule.Get()})
    {
        emitter->Init();
        emitter->OnParticleFinished().Subscribe(this, &CUiParticleModule::OnParticleFinished);
    }
    _eventBus->Subscribe(this, &CUiParticleModule::OnGameModeDeactivated);
    auto fallback = _uiParticlesSourceProvider->FallbackSpendSource();
    _fallbackTarget = CParticleEnd<ICurrencyParticlesTarget>(std::make_shared<CSimpleParticleTarget>(_id, fallback));
    // The default target begins as the fallback itself, and CanLandOn relies on that equality to
    // tell that no real target has taken its place.
    _defaultTarget = _fallbackTarget;
    _defaultSourceForSpend = CParticleEnd<ICurrencyParticlesSource>(std::make_shared<CSimpleParticleSource>(_id, fallback));
}

void CUiParticleModule::ClearTemporaryTarget(const ICurrencyParticlesTarget& target)
{
    // Clears only if this target is still the current one, so a late call from an earlier target
    // cannot remove its successor.
    if (_temporaryTarget.Get() == &target)
    {
        _temporaryTarget = {};
    }
}

// A target must exist at all; a module set to fly only to shown targets also refuses the fallback,
// a target without a transform and one that is hidden.
bool CUiParticleModule::CanLandOn(const CParticleEnd<ICurrencyParticlesTarget>& target) const
{
    ICurrencyParticlesTarget* end = target.Get();
    if (!end)
    {
        return false;
    }
    if (!_onlyToShownTarget)
    {
        return true;
    }
    CRef<CRectTransform> rect = end->TargetTransform();
    return !(target == _fallbackTarget) && rect && ParticleModuleDetail::IsShown(rect->Object());
}

bool CUiParticleModule::Emit(const CEntityParticleData& data)
{
    bool spending = data.UseType == EParticleDataUseType::Spending;
    OrvaneEngine::CUiSheetParticleModule& emitter = spending ? *_spendModule : *_defaultModule;
    const auto* entity = dynamic_cast<const ServerData::CConsumableValueEntity*>(data.Reward.Entity.get());
    if (!entity)
    {
        throw std::logic_error("The entity is not a consumable value entity.");
    }
    // An explicit count in the request takes precedence over the step tables.
    int count = data.OverrideParticleCount ? *data.OverrideParticleCount : _particleCountProvider->GetCount(*entity);

    // The request's own target comes first, then the temporary one, then the default.
    CParticleEnd<ICurrencyParticlesTarget> target;
    if (data.ParticlesTarget)
    {
        target = CParticleEnd<ICurrencyParticlesTarget>(data.ParticlesTarget);
    }
    else if (_temporaryTarget.Get())
    {
        target = _temporaryTarget;
    }
    else
    {
        target = _defaultTarget;
    }
    // This check comes before either end is told to expect anything, so a refused request leaves
    // no target waiting for particles that will not fly.
    if (!CanLandOn(target))
    {
        return false;
    }
    target.Get()->AwaitMoreParticles(count, entity->Count(), 1);

    CParticleEnd<ICurrencyParticlesSource> source;
    if (!data.Reward.Source)
    {
        source = spending ? _defaultSourceForSpend
                          : CParticleEnd<ICurrencyParticlesSource>(
                                std::make_shared<CSimpleParticleSource>(_id, _uiParticlesSourceProvider->GetDefaultSource(_id)));
    }
    else if (auto* component = data.Reward.Source->GetComponent<ICurrencyParticlesSource>())
    {
        source = CParticleEnd<ICurrencyParticlesSource>(component);
    }
    else
    {
        source =
            CParticleEnd<ICurrencyParticlesSource>(std::make_shared<CSimpleParticleSource>(_id, CRectTransform::Of(*data.Reward.Source)));
    }
    source.Get()->AwaitSpend(count, entity->Count());

    CRef<CRectTransform> start = source.Get()->SourceTransform();
    // A source without a transform makes the particles start from the module's own position.
    vec3 startPoint = start ? ParticleModuleDetail::StartPoint(*start) : Transform().Position();
    SUniqueId guid = emitter.Emit(
        count, spending ? 0.2f : 0.0f, startPoint, target.Get()->TargetTransform(), nullptr, [this](SUniqueId id) { OnBatchComplete(id); },
        [this](const SParticleModuleData& step) { OnParticleSpawned(step); });

    SEmission emission;
    // A plain source does nothing with its particles, and the default target is asked at each landing.
    if (!dynamic_cast<CSimpleParticleSource*>(source.Get()))
    {
        emission.Source = source;
    }
    if (!(target == _defaultTarget))
    {
        emission.Target = target;
    }
    emission.AudioInterval = data.AudioParticleInterval;
    emission.Requested = count;
    _emissions[guid] = std::move(emission);
    return true;
}

void CUiParticleModule::OnParticleSpawned(const SParticleModuleData& data)
{
    auto found = _emissions.find(data.Guid);
    if (found != _emissions.end())
    {
        // The spawned and finished tallies let ReportUnstarted work out whether a batch still has
        // particles in the air.
        ++found->second.Spawned;
        if (auto* source = found->second.Source.Get())
        {
            source->OnParticleSpawned(data);
        }
    }
    _eventBus->Send(CUiRewardParticleSpawnedSignal{});
}

// Falls back to the default target when the batch recorded none or its target no longer resolves.
ICurrencyParticlesTarget* CUiParticleModule::LandingTarget(const SEmission& emission) const
{
    ICurrencyParticlesTarget* target = emission.Target.Get();
    return target ? target : _defaultTarget.Get();
}

void CUiParticleModule::OnParticleFinished(const SParticleModuleData& data)
{
    bool audioAllowed = true;
    auto found = _emissions.find(data.Guid);
    if (found != _emissions.end())
    {
        ++found->second.Finished;
        if (auto* target = LandingTarget(found->second))
        {
            target->OnParticleFinished(data);
        }
        if (auto interval = found->second.AudioInterval; interval && *interval > 0)
        {
            // With an interval of 3, landings 0, 3 and 6 may sound and those between are silent.
            // The counter is shared by all batches with an interval, so overlapping ones thin out
            // their sounds together.
            audioAllowed = _audioThrottleCounter % *interval == 0;
            ++_audioThrottleCounter;
        }
    }
    else if (auto* target = _defaultTarget.Get())
    {
        target->OnParticleFinished(data);
    }
    _eventBus->Send(CUiRewardParticleFinishedSignal(audioAllowed));
}

void CUiParticleModule::OnBatchComplete(SUniqueId guid)
{
    _emissions.erase(guid);
    bool anyInterval = false;
    // The sound counter restarts only once no remaining batch uses an interval; resetting it
    // earlier would break the rhythm of one still landing.
    for (const auto& [id, emission] : _emissions)
    {
        anyInterval = anyInterval || emission.AudioInterval.has_value();
    }
    if (!anyInterval)
    {
        _audioThrottleCounter = 0;
    }
}

void CUiParticleModule::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    for (auto* emitter : {_defaultModule.Get(), _spendModule.Get()})
    {
        // The pending spawns are read before the emitter is told to blend out, while it can still
        // say how many have not started.
        ReportUnstarted(*emitter);
        emitter->SetForcedBlendOut(0);
    }
}

// Only the two ends are told here; the spawned and finished signals are not sent for these
// particles.
void CUiParticleModule::ReportUnstarted(OrvaneEngine::CUiSheetParticleModule& emitter)
{
    // Particles that never start would leave their ends waiting for them for good (a field paused on a wrong
    // amount), so each one counts as started and landed at once.
    for (auto [guid, left] : emitter.PendingSpawns())
    {
        auto found = _emissions.find(guid);
        if (found == _emissions.end())
        {
            continue;
        }
        for (int i = 0; i < left; ++i)
        {
            SEmission& emission = _emissions.at(guid);
            ++emission.Spawned;
            if (auto* source = emission.Source.Get())
            {
                // Numbering continues from those already spawned: with 6 of 10 started, the
                // remaining 4 are reported as 7 to 10.
                source->OnParticleSpawned(SParticleModuleData(emission.Spawned, guid));
            }
            ++emission.Finished;
            if (auto* target = LandingTarget(emission))
            {
                target->OnParticleFinished(SParticleModuleData(emission.Finished, guid));
            }
        }
        // With none of its particles still in the air the emitter will not report its end.
        found = _emissions.find(guid);
        // If 6 of 10 had started and all 6 had landed, both tallies now stand at 10 and the batch
        // is closed here. Had only 4 landed, finished would be 8 against 10, and the entry stays
        // for the two still flying.
        if (found != _emissions.end() && found->second.Finished >= found->second.Spawned)
        {
            OnBatchComplete(guid);
        }
    }
}

REGISTER_COMPONENT(CUiParticleModule);

} // namespace Morvik
