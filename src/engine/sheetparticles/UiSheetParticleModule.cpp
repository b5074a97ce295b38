/*
 * Sends pooled UI sprites from a start point to a target and reports each start and landing. Emit
 * only queues an emission; Update works out how many particles are due by now and starts them, and
 * LateUpdate advances the running ones, returns the finished to the free list and reports them. An
 * emission's record is shared between the queue and its running particles, so its counts and
 * callbacks outlive its place in the queue. Callbacks run in the middle of this work and may call
 * the module again, so Update walks a copy of the queue and LateUpdate rechecks its index.
 */
#include "engine/sheetparticles/UiSheetParticleModule.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "engine/sheetparticles/UiSheetParticle.h"

#include <algorithm>
#include <cmath>

namespace OrvaneEngine
{

using namespace Platform;

void CUiSheetParticleModule::Awake()
{
    Init();
    // The template serves as the source of clones and is not handed out as a particle itself, so
    // its object is switched off.
    if (_template)
    {
        _template->Object().SetActive(false);
    }
}

// Does nothing once the event exists, so listeners already attached survive a second call.
void CUiSheetParticleModule::Init()
{
    if (!_onParticleFinished)
    {
        _onParticleFinished = std::make_unique<CEvent<SParticleModuleData>>("OnParticleFinished", *this);
    }
}

CEvent<SParticleModuleData>& CUiSheetParticleModule::OnParticleFinished()
{
    // Creating the event on demand lets a listener subscribe before Awake has run.
    Init();
    return *_onParticleFinished;
}

// Emission start times, particle lives and fades are all measured on this clock, so FrameTime has
// to follow the same flag.
double CUiSheetParticleModule::Now() const
{
    const CScheduler& scheduler = CScheduler::Current();
    return _useTimescale ? scheduler.Time() : scheduler.UnscaledTime();
}

float CUiSheetParticleModule::FrameTime() const
{
    const CScheduler& scheduler = CScheduler::Current();
    return _useTimescale ? scheduler.DeltaTime() : scheduler.UnscaledDeltaTime();
}

float CUiSheetParticleModule::ScreenSizeFactor() const
{
    // Distances are authored in units of the root canvas; its scale turns them into world units.
    auto* rect = Object().GetComponent<CRectTransform>();
    CCanvas* canvas = rect ? rect->Canvas() : nullptr;
    // Without a rectangle or a canvas the factor is 1, which leaves distances as authored.
    return canvas ? canvas->RootCanvas().Transform().LocalScale().x : 1.0f;
}

SUniqueId CUiSheetParticleModule::Emit(int count, float overTime, vec3 start, CRef<CRectTransform> target, CStepCallback onEmitComplete,
                                       CCompleteCallback onAllEmitsCompleted, CStepCallback onParticleSpawned)
{
    // Lifts the stop left by a forced blend-out, which would otherwise keep Update from stepping
    // the new emission.
    _blendOutForced = false;
    auto module = std::make_shared<CActiveModule>();
    module->Guid = SUniqueId::New();
    // A negative count becomes 0; such an emission ends at its first step without calling back.
    module->TargetEmitCount = std::max(count, 0);
    module->OverTime = overTime;
    module->StartTime = Now();
    module->ScreenSizeFactor = ScreenSizeFactor();
    module->Start = start;
    module->Target = std::move(target);
    module->OnEmitComplete = std::move(onEmitComplete);
    module->OnAllEmitsCompleted = std::move(onAllEmitsCompleted);
    module->OnParticleSpawned = std::move(onParticleSpawned);
    _emissions.push_back(module);
    return module->Guid;
}

void CUiSheetParticleModule::Update()
{
    // A copy: a callback may start a new emission.
    auto emissions = _emissions;
    for (const auto& module : emissions)
    {
        if (module->Emitting && !_blendOutForced)
        {
            StepEmission(*module);
        }
    }
    std::erase_if(_emissions, [](const auto& module) { return !module->Emitting; });
}

void CUiSheetParticleModule::StepEmission(CActiveModule& module)
{
    if (module.CurrentSpawnedCount >= module.TargetEmitCount)
    {
        module.Emitting = false;
        return;
    }
    double elapsed = Now() - *module.StartTime;
    // A spread of 0 makes everything due at once and avoids the division. The clamp keeps a late
    // frame from asking for more than the target.
    float fraction = module.OverTime > 0 ? std::clamp(static_cast<float>(elapsed) / module.OverTime, 0.0f, 1.0f) : 1.0f;
    int due = static_cast<int>(std::ceil(fraction * static_cast<float>(module.TargetEmitCount)));
    // Taken before the loop, which raises the counter itself; reading the counter in the condition
    // would end the batch about halfway.
    int spawned = module.CurrentSpawnedCount;
    for (int i = 0; i < due - spawned; ++i)
    {
        CUiSheetParticle& particle = GetParticle();
        particle.Refresh(Now(), module.Start, module.Target, module.ScreenSizeFactor, i);
        auto shared = *std::ranges::find_if(_emissions, [&](const auto& e) { return e.get() == &module; });
        // The entry keeps its own share of the record, because Update drops the emission once the
        // last particle has started, well before the landings are counted.
        _runningParticles.push_back({particle, shared});
        ++module.CurrentSpawnedCount;
        if (module.OnParticleSpawned)
        {
            module.OnParticleSpawned(SParticleModuleData(module.CurrentSpawnedCount, module.Guid));
        }
    }
    if (module.CurrentSpawnedCount >= module.TargetEmitCount)
    {
        module.Emitting = false;
    }
}

CUiSheetParticle& CUiSheetParticleModule::GetParticle()
{
    // Refs to destroyed particles are dropped first, so the front of the list can be dereferenced.
    std::erase_if(_freeParticles, [](const auto& particle) { return !particle; });
    if (!_freeParticles.empty())
    {
        CUiSheetParticle& particle = *_freeParticles.front();
        _freeParticles.erase(_freeParticles.begin());
        return particle;
    }
    if (!_template)
    {
        throw CReferenceError("the sheet particle module " + Object().Name() + " has no particle template");
    }
    CObject& copy = CloneObject(_template->Object(), &Object(), Scene());
    auto& particle = copy.RequireComponent<CUiSheetParticle>();
    particle.Init();
    // The speed factor is state, not an authored field, so the copy takes it from its template.
    particle.SetMoveSpeedMod(_template->MoveSpeedMod());
    return particle;
}

void CUiSheetParticleModule::LateUpdate()
{
    double now = Now();
    float frameTime = FrameTime();
    // Goes backwards, so that erasing an entry leaves the indices still to visit unchanged.
    for (std::size_t i = _runningParticles.size(); i-- > 0;)
    {
        if (i >= _runningParticles.size())
        {
            continue;
        }
        // A copy, since the entry is erased below while its particle and record are still needed.
        SRunningParticle entry = _runningParticles[i];
        // A particle destroyed in flight counts as landed too; otherwise its emission would fall
        // short of its target count and the completion callback would not come.
        if (entry.Particle && entry.Particle->UpdateParticle(now, frameTime))
        {
            continue;
        }
        _runningParticles.erase(_runningParticles.begin() + static_cast<std::ptrdiff_t>(i));
        if (entry.Particle)
        {
            _freeParticles.push_back(entry.Particle);
        }
        Finish(entry.Module);
    }
    // Canvases are batched after every late update, so the quads are put in now.
    for (auto& entry : _runningParticles)
    {
        if (entry.Particle)
        {
            entry.Particle->UpdateMesh();
        }
    }
}

void CUiSheetParticleModule::OnDestroy()
{
    // The field is tested directly, since the accessor would create the event just to clear it.
    if (_onParticleFinished)
    {
        _onParticleFinished->Clear();
    }
}

// Reports one landing in a fixed order: the emission's own callback, the event shared by all
// emissions, then the completion callback if this was the last.
void CUiSheetParticleModule::Finish(const std::shared_ptr<CActiveModule>& module)
{
    ++module->CurrentFinishedCount;
    SParticleModuleData data(module->CurrentFinishedCount, module->Guid);
    if (module->OnEmitComplete)
    {
        module->OnEmitComplete(data);
    }
    OnParticleFinished().Invoke(data);
    if (module->CurrentFinishedCount == module->TargetEmitCount && module->OnAllEmitsCompleted)
    {
        module->OnAllEmitsCompleted(module->Guid);
    }
}

void CUiSheetParticleModule::SetForcedBlendOut(float duration)
{
    for (const auto& module : _emissions)
    {
        // Emptying the list is not enough: when a callback leads here, Update is still walking its
        // copy, and this flag makes it skip the stopped emissions.
        module->Emitting = false;
    }
    _emissions.clear();
    if (_runningParticles.empty())
    {
        return;
    }
    double now = Now();
    for (std::size_t i = _runningParticles.size(); i-- > 0;)
    {
        if (auto& particle = _runningParticles[i].Particle)
        {
            particle->SetForceBlendOutTime(duration, now);
        }
    }
    for (auto& entry : _runningParticles)
    {
        // Lowers the target to what has started, so that completion can still be reached: with 100
        // asked for, 30 started and 25 landed, the target becomes 30 and the fifth landing from
        // now completes the emission.
        entry.Module->TargetEmitCount = entry.Module->CurrentSpawnedCount;
    }
    _blendOutForced = true;
}

std::vector<std::pair<SUniqueId, int>> CUiSheetParticleModule::PendingSpawns() const
{
    std::vector<std::pair<SUniqueId, int>> pending;
    for (const auto& module : _emissions)
    {
        if (module->Emitting && module->CurrentSpawnedCount < module->TargetEmitCount)
        {
            pending.emplace_back(module->Guid, module->TargetEmitCount - module->CurrentSpawnedCount);
        }
    }
    return pending;
}

// Each particle holds its own factor, and GetParticle copies the template's into new clones, so
// all three places have to be set.
void CUiSheetParticleModule::SetMoveSpeedMod(float factor)
{
    for (auto& particle : _freeParticles)
    {
        if (particle)
        {
            particle->SetMoveSpeedMod(factor);
        }
    }
    for (auto& entry : _runningParticles)
    {
        if (entry.Particle)
        {
            entry.Particle->SetMoveSpeedMod(factor);
        }
    }
    if (_template)
    {
        _template->Init();
        _template->SetMoveSpeedMod(factor);
    }
}

void CUiSheetParticleModule::SetSprite(const std::shared_ptr<const CSprite>& sprite, bool includeRunning, bool setNativeSize)
{
    for (auto& particle : _freeParticles)
    {
        if (particle)
        {
            particle->SetSprite(sprite, setNativeSize);
        }
    }
    if (includeRunning)
    {
        for (auto& entry : _runningParticles)
        {
            if (entry.Particle)
            {
                entry.Particle->SetSprite(sprite, setNativeSize);
            }
        }
    }
    if (_template)
    {
        // Init comes first because it finds the image that the sprite is given to; Awake only
        // switches the template off.
        _template->Init();
        _template->SetSprite(sprite, setNativeSize);
    }
}

void CUiSheetParticleModule::Test()
{
    Emit(100, 10, vec3(500, 500, 500), CRectTransform::Of(Object()), {}, {}, {});
}

void CUiSheetParticleModule::TestBlend()
{
    SetForcedBlendOut(0.3f);
}

REGISTER_COMPONENT(CUiSheetParticleModule);

} // namespace OrvaneEngine
