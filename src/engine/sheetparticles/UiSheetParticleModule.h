#pragma once

#include "platform/content/Fields.h"
#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/events/Event.h"
#include "engine/sheetparticles/SheetParticleData.h"
#include "engine/sheetparticles/UiSheetParticle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{
class CRectTransform;
class CSprite;
} // namespace Platform

namespace OrvaneEngine
{

/// A small particle system on the UI canvas: each emission sends a number of pooled sprites from a start point to a
/// target rectangle (a currency field), over a spread of time, and reports each start and each landing.
class CUiSheetParticleModule final : public Platform::CComponent
{
public:
    using CStepCallback = std::function<void(const SParticleModuleData&)>;
    using CCompleteCallback = std::function<void(Platform::SUniqueId)>;

    /// Makes the landing event; the module calls it itself when first used.
    void Init();
    /// Starts an emission of count particles, spread over the seconds (all in the next frame for 0), from a canvas
    /// point to the target. The landing callback and the event hear each landing, the completion callback the last
    /// one, the start callback each start. Any callback may be empty.
    Platform::SUniqueId Emit(int count, float overTime, Platform::vec3 start, Platform::CRef<Platform::CRectTransform> target,
                             CStepCallback onEmitComplete, CCompleteCallback onAllEmitsCompleted, CStepCallback onParticleSpawned);
    /// Stops every emission and fades the running particles out over the duration; emissions then end with the
    /// particles already out, and their landings are still reported. Particles not yet started never start.
    void SetForcedBlendOut(float duration);
    /// Stretches the lives of later particles (above 1 is slower), idle, running and the template alike.
    void SetMoveSpeedMod(float factor);
    /// Gives the sprite to the idle particles, to the running ones when asked, and to the template.
    void SetSprite(const std::shared_ptr<const Platform::CSprite>& sprite, bool includeRunning, bool setNativeSize);
    /// A look at the module on its own: 100 particles over 10 s from far off to the module itself.
    void Test();
    /// A forced blend-out of 0.3 s.
    void TestBlend();

    bool BlendOutForced() const { return _blendOutForced; }
    CEvent<SParticleModuleData>& OnParticleFinished();
    std::size_t RunningCount() const { return _runningParticles.size(); }
    /// The emissions that still have particles to start, with how many each has left.
    std::vector<std::pair<Platform::SUniqueId, int>> PendingSpawns() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct CActiveModule
    {
        Platform::SUniqueId Guid;
        int TargetEmitCount = 0;
        int CurrentSpawnedCount = 0;
        int CurrentFinishedCount = 0;
        float OverTime = 0;
        std::optional<double> StartTime;
        float ScreenSizeFactor = 1;
        Platform::vec3 Start{0};
        Platform::CRef<Platform::CRectTransform> Target;
        CStepCallback OnEmitComplete;
        CCompleteCallback OnAllEmitsCompleted;
        CStepCallback OnParticleSpawned;
        bool Emitting = true;
    };
    struct SRunningParticle
    {
        Platform::CRef<CUiSheetParticle> Particle;
        std::shared_ptr<CActiveModule> Module;
    };

    double Now() const;
    float FrameTime() const;
    float ScreenSizeFactor() const;
    void StepEmission(CActiveModule& module);
    CUiSheetParticle& GetParticle();
    void Finish(const std::shared_ptr<CActiveModule>& module);

    Platform::CRef<CUiSheetParticle> _template;
    bool _useTimescale = false;

    std::vector<std::shared_ptr<CActiveModule>> _emissions;
    std::vector<Platform::CRef<CUiSheetParticle>> _freeParticles;
    std::vector<SRunningParticle> _runningParticles;
    std::unique_ptr<CEvent<SParticleModuleData>> _onParticleFinished;
    bool _blendOutForced = false;

    AUTHORED_FIELDS(CUiSheetParticleModule, _template, _useTimescale)
};

} // namespace OrvaneEngine
