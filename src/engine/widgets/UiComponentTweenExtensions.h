#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/tween/Tweens.h"

#include <stdexcept>
#include <type_traits>

namespace OrvaneEngine
{

/// Tweens of the UI wrappers' values. Every step writes through the wrapper's setter, so its skip-when-unchanged
/// rules hold for each frame. The tween ends with the wrapper's component and carries it as its target.
/// The wrappers are any class with the getter and setter named below (a canvas group's Alpha and SetAlpha, ...).
class CUiComponentTweenExtensions final
{
public:
    CUiComponentTweenExtensions() = delete;

    template <class TCanvasGroup>
    static Platform::CTween DOFade(TCanvasGroup& cg, float endValue, float duration)
    {
        return Made(Platform::TweenValue<float>(
                        OwnerOf(cg), [&cg] { return cg.Alpha(); }, [&cg](float value) { cg.SetAlpha(value); }, endValue, duration),
                    &cg, "CUiComponentCanvasGroup Fade");
    }

    template <class TGraphics, class TColor>
    static Platform::CTween DOColor(TGraphics& graphic, TColor targetColor, float duration, bool setAlpha)
    {
        using CColor = std::remove_cvref_t<decltype(graphic.Color())>;
        return Made(Platform::TweenValue<CColor>(
                        OwnerOf(graphic), [&graphic] { return graphic.Color(); },
                        [&graphic, setAlpha](CColor value) { graphic.SetColor(value, setAlpha); }, CColor(targetColor), duration),
                    &graphic, "CUiComponent Color");
    }

    template <class TImage>
    static Platform::CTween DOFill(TImage& image, float targetFill, float duration)
    {
        return Made(Platform::TweenValue<float>(
                        OwnerOf(image), [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFill(value); },
                        targetFill, duration),
                    &image, "CUiComponentImage Fill");
    }

    template <class TSlider>
    static Platform::CTween DOValue(TSlider& slider, float targetValue, float duration)
    {
        return Made(Platform::TweenValue<float>(
                        OwnerOf(slider), [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); },
                        targetValue, duration),
                    &slider, "CUiComponentSlider Value");
    }

    /// The key a wrapper's tweens carry, for KillTweensOf and CompleteTweensOf: the wrapper's whole object.
    template <class T>
    static const void* TargetKey(const T* wrapper)
    {
        if constexpr (std::is_polymorphic_v<T>)
        {
            return dynamic_cast<const void*>(wrapper);
        }
        else
        {
            return static_cast<const void*>(wrapper);
        }
    }

private:
    /// The wrapper is a component, so its own lifetime ends the tween; an interface reaches it by a cast.
    template <class T>
    static const Platform::CLifetimeOwner& OwnerOf(T& wrapper)
    {
        if constexpr (std::is_base_of_v<Platform::CLifetimeOwner, T>)
        {
            return wrapper;
        }
        else
        {
            auto* owner = dynamic_cast<const Platform::CLifetimeOwner*>(&wrapper);
            if (!owner)
            {
                throw std::invalid_argument("a UI tween needs a wrapper that is a component");
            }
            return *owner;
        }
    }

    template <class T>
    static Platform::CTween Made(Platform::CTween tween, T* wrapper, const char* id)
    {
        tween.SetTarget(TargetKey(wrapper)).SetId(id);
        return tween;
    }
};

} // namespace OrvaneEngine
