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

/// One direction of a fade: the menu's alpha over the animation's progress.
class CFadeMenuAnim
{
public:
    CFadeMenuAnim() = default;
    CFadeMenuAnim(SMenuCurve alpha, float duration) : _alphaAnimCurve(alpha), _duration(duration) {}

    float Duration() const { return _duration; }
    /// Sets the menu as it stands at a progress (0 to 1).
    void Apply(float progress, Platform::CCanvasGroup& canvasGroup, Platform::CObject& root) const;

private:
    SMenuCurve _alphaAnimCurve;
    float _duration = 0.25f;

    AUTHORED_FIELDS(CFadeMenuAnim, _alphaAnimCurve, _duration)
};

/// One direction of a fade that also scales the menu's root.
class CScaleFadeMenuAnim final : public CFadeMenuAnim
{
public:
    CScaleFadeMenuAnim() = default;
    CScaleFadeMenuAnim(SMenuCurve scale, SMenuCurve alpha, float duration) : CFadeMenuAnim(alpha, duration), _scaleAnimCurve(scale) {}

    void Apply(float progress, Platform::CCanvasGroup& canvasGroup, Platform::CObject& root) const;

private:
    SMenuCurve _scaleAnimCurve;

    AUTHORED_FIELDS_EXTEND(CScaleFadeMenuAnim, CFadeMenuAnim, _scaleAnimCurve)
};

/// The fading strategies: each direction runs its animation (TAnim) through the canvas group on the menu's own
/// object, on real time.
template <class TAnim>
class TFadingMenuStrategy : public CBaseMenuStrategy
{
public:
    using CMenuAnim = TAnim;

    void Initialize(Platform::CObject& rootTransform, Platform::CObject& menuTransform) override;
    Platform::CTask<> Open(Platform::CCancellationToken token) override { return ApplyAnim(token, _openAnim); }
    Platform::CTask<> Close(Platform::CCancellationToken token) override { return ApplyAnim(token, _closeAnim); }
    float CloseAnimDuration() const { return _closeAnim.Duration(); }

    void SetAnimations(TAnim openAnim, TAnim closeAnim)
    {
        _openAnim = openAnim;
        _closeAnim = closeAnim;
    }

protected:
    TFadingMenuStrategy(TAnim openAnim, TAnim closeAnim) : _openAnim(openAnim), _closeAnim(closeAnim) {}

private:
    Platform::CTask<> ApplyAnim(Platform::CCancellationToken token, TAnim anim);
    void Apply(const TAnim& anim, float progress);

    TAnim _openAnim;
    TAnim _closeAnim;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;

    AUTHORED_FIELDS(TFadingMenuStrategy, _openAnim, _closeAnim)
};

extern template class TFadingMenuStrategy<CFadeMenuAnim>;
extern template class TFadingMenuStrategy<CScaleFadeMenuAnim>;

/// Fades the menu in and out.
class CBlendMenuStrategy final : public TFadingMenuStrategy<CFadeMenuAnim>
{
public:
    CBlendMenuStrategy()
        : TFadingMenuStrategy({SMenuCurve(Platform::EEase::OutQuad, 0, 1), 0.25f}, {SMenuCurve(Platform::EEase::OutQuad, 1, 0), 0.25f})
    {
    }
};

} // namespace OrvaneEngine
