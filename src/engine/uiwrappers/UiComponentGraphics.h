/*
 * Caches the colour of a wrapped graphic so that the setters can drop repeats without reading the
 * graphic. Construct takes the graphic's colour as both default and current, and the colour
 * setters then go through Write, which changes cache and graphic together. A cross-fade goes
 * straight to the graphic.
 */
#pragma once

#include "platform/ui/graphics/UiGraphic.h"
#include "engine/uiwrappers/IUiComponentGraphics.h"
#include "engine/uiwrappers/UiBaseComponent.h"

namespace OrvaneEngine
{

/// A wrapped graphic (image, text) whose colour and alpha are written only when they change.
template <class T>
class CUiComponentGraphics : public CUiBaseComponent<T>, public IUiComponentGraphics
{
public:
    void Construct() override
    {
        CUiBaseComponent<T>::Construct();
        _defaultColor = Graphic().Color();
        _currentColor = _defaultColor;
    }

    Platform::SColor Color() const override { return _currentColor; }
    Platform::SColor DefaultColor() const override { return _defaultColor; }
    float Alpha() const { return _currentColor.a; }
    bool RaycastTarget() const override { return Graphic().RaycastTarget(); }
    void SetRaycastTarget(bool value) override { Graphic().SetRaycastTarget(value); }

    void SetColor(const Platform::SColor& color, bool setAlpha) override
    {
        if (!setAlpha)
        {
            if (!SUiCompare::IsRGBEqual(color, _currentColor))
            {
                // The cached alpha is kept: red at alpha 1 over a cached alpha of 0.4 is written
                // as red at 0.4.
                Write(color.WithAlpha(_currentColor.a));
            }
            return;
        }
        if (SUiCompare::IsFloatEqual(color.a, _currentColor.a) && SUiCompare::IsRGBEqual(color, _currentColor))
        {
            return;
        }
        Write(color);
    }
    void SetAlpha(float value)
    {
        value = SUiCompare::CleanAlpha(value);
        if (!SUiCompare::IsFloatEqual(value, _currentColor.a))
        {
            Write(_currentColor.WithAlpha(value));
        }
    }
    // Writes without comparing, so it also replaces a colour that was set on the graphic directly.
    void ResetColor() { Write(_defaultColor); }
    /// For code that changed the graphic behind the wrapper's back.
    void RefreshCachedValues() { _currentColor = Graphic().Color(); }
    void CrossFadeRendererColor(const Platform::SColor& color, float duration, bool setAlpha) override
    {
        Graphic().CrossFadeColor(color, duration, true, setAlpha);
    }

protected:
    // The base depends on T, so Component has to be reached through this; T must derive from
    // CUiGraphic for the conversion.
    Platform::CUiGraphic& Graphic() const { return this->Component(); }

private:
    void Write(const Platform::SColor& color)
    {
        _currentColor = color;
        Graphic().SetColor(color);
    }

    Platform::SColor _currentColor;
    Platform::SColor _defaultColor;
};

} // namespace OrvaneEngine
