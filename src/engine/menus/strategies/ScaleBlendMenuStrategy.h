#pragma once

#include "platform/content/Fields.h"
#include "engine/menus/strategies/BaseMenuStrategy.h"
#include "engine/menus/strategies/MenuCurve.h"

namespace Platform
{
class CCanvasGroup;
}

namespace OrvaneEngine
{

/// Scales the menu's root and fades the menu through the canvas group on its own object: a pop-up's pop.
class CScaleBlendMenuStrategy final : public CBaseMenuStrategy
{
public:
    /// One direction of the animation.
    class CMenuAnim
    {
    public:
        CMenuAnim() = default;
        CMenuAnim(SMenuCurve scale, SMenuCurve alpha, float duration) : _scaleAnimCurve(scale), _alphaAnimCurve(alpha), _duration(duration)
        {
        }

        const SMenuCurve& ScaleAnimCurve() const { return _scaleAnimCurve; }
        const SMenuCurve& AlphaAnimCurve() const { return _alphaAnimCurve; }
        float Duration() const { return _duration; }

    private:
        SMenuCurve _scaleAnimCurve;
        SMenuCurve _alphaAnimCurve;
        float _duration = 0.25f;

        AUTHORED_FIELDS(CMenuAnim, _scaleAnimCurve, _alphaAnimCurve, _duration)
    };

    void Initialize(Platform::CObject& rootTransform, Platform::CObject& menuTransform) override;
    Platform::CTask<> Open(Platform::CCancellationToken token) override { return ApplyAnim(token, _openAnim); }
    Platform::CTask<> Close(Platform::CCancellationToken token) override { return ApplyAnim(token, _closeAnim); }
    float CloseAnimDuration() const { return _closeAnim.Duration(); }

    void SetAnimations(CMenuAnim openAnim, CMenuAnim closeAnim)
    {
        _openAnim = openAnim;
        _closeAnim = closeAnim;
    }

private:
    Platform::CTask<> ApplyAnim(Platform::CCancellationToken token, CMenuAnim anim);
    void Apply(const CMenuAnim& anim, float progress);

    CMenuAnim _openAnim{SMenuCurve(Platform::EEase::OutBack, 0.85f, 1), SMenuCurve(Platform::EEase::OutQuad, 0, 1), 0.25f};
    CMenuAnim _closeAnim{SMenuCurve(Platform::EEase::InQuad, 1, 0.9f), SMenuCurve(Platform::EEase::OutQuad, 1, 0), 0.2f};
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;

    AUTHORED_FIELDS(CScaleBlendMenuStrategy, _openAnim, _closeAnim)
};

} // namespace OrvaneEngine
