#pragma once

#include "platform/content/Fields.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "engine/pools/PooledObject.h"
#include "game/hits/MaterialStatePreset.h"

#include <vector>

namespace Morvik
{

/// The renderers of a character model in groups, whose per-renderer looks it changes: transparency for fading,
/// and tweened tint and rim states for hit reactions. Changes go to each renderer's own instance values, never to
/// the shared materials, so one character's look never shows on another.
class CCharacterRenderers final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool, public OrvaneEngine::IOnReturnToPool
{
public:
    /// A set of renderers that share one authored look.
    class CRendererGroup
    {
    public:
        CRendererGroup() = default;
        explicit CRendererGroup(std::vector<Platform::CRef<Platform::CMeshRenderer>> renderers) : _renderers(std::move(renderers)) {}

        void Initialize();
        void EnableTransparency();
        void DisableTransparency();
        void SetAlpha(float alpha);
        void AddTweenToStateToSequence(const CMaterialStatePreset& preset, Platform::CSequence& sequence, Platform::CLifetimeOwner& owner,
                                       float duration, Platform::EEase ease);
        void AddTweenToInitialStateToSequence(float duration, Platform::CSequence& sequence, Platform::CLifetimeOwner& owner,
                                              Platform::EEase ease);
        bool IsTransparent() const { return _isTransparencyEnabled; }
        const CMaterialStatePreset& InitialState() const { return _initialState; }
        const std::vector<Platform::CRef<Platform::CMeshRenderer>>& Renderers() const { return _renderers; }

    private:
        std::vector<Platform::CRef<Platform::CMeshRenderer>> _renderers;
        CMaterialStatePreset _initialState;
        bool _isTransparencyEnabled = false;

        AUTHORED_FIELDS(CRendererGroup, _renderers)
    };

    void OnGetFromPool() override;
    void OnReturnToPool() override;
    void SetAlpha(float alpha);
    Platform::CTween TweenToState(const CMaterialStatePreset& preset, float duration, Platform::EEase ease);
    Platform::CTween TweenToInitialState(float duration, Platform::EEase ease);
    void KillRunningTweens();
    /// The tweens toward a look (the initial one for null) as a sequence that is not started yet.
    Platform::CSequence BuildStateSequence(const CMaterialStatePreset* preset, float duration, Platform::EEase ease);

    std::vector<CRendererGroup>& RendererGroups() { return _rendererGroups; }

private:
    std::vector<CRendererGroup> _rendererGroups;

    AUTHORED_FIELDS(CCharacterRenderers, _rendererGroups)
};

} // namespace Morvik
