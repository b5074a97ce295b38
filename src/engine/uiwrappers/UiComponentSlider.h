#pragma once

#include "platform/ui/events/Slider.h"
#include "engine/uiwrappers/UiBaseComponent.h"

namespace OrvaneEngine
{

/// A wrapped slider: its value is written only when it changes, and a player's drag keeps the cache current.
class CUiComponentSlider final : public CUiBaseComponent<Platform::CSlider>
{
public:
    void Construct() override;

    float Value() const { return _value; }
    void SetValue(float value);
    /// For code that moved the slider behind the wrapper's back.
    void ReloadSliderValue() { SetValue(Component().Value()); }

private:
    void OnSliderValueChanged(float newValue) { _value = newValue; }

    float _value = 0;
};

} // namespace OrvaneEngine
