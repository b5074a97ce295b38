/*
 * Mirrors a slider's value both ways: SetValue stores and writes it, and the ValueChanged handler
 * stores what the slider reports.
 */
#include "engine/uiwrappers/UiComponentSlider.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

void CUiComponentSlider::Construct()
{
    CUiBaseComponent::Construct();
    _value = Component().Value();
    Component().ValueChanged.Connect(*this, [this](float value) { OnSliderValueChanged(value); });
}

void CUiComponentSlider::SetValue(float value)
{
    if (SUiCompare::IsFloatEqual(value, _value))
    {
        return;
    }
    // Stored before the write, so a value reported back during the write is the one that stays
    // cached.
    _value = value;
    Component().SetValue(value);
}

REGISTER_COMPONENT(CUiComponentSlider);

} // namespace OrvaneEngine
