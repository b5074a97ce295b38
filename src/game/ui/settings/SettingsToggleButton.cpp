#include "game/ui/settings/SettingsToggleButton.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CSettingsToggleButton);

namespace SettingsToggleDetail
{
// The knob reaches its side before the images change colour.
constexpr float MaterialDelay = 0.04f;
} // namespace SettingsToggleDetail

void CSettingsToggleButton::Initialize(bool state, std::function<void(bool)> onChanged)
{
    _onChanged = std::move(onChanged);
    _state = state;
    _button->SetAction([this] { Toggle(); });
    Refresh();
}

void CSettingsToggleButton::Toggle()
{
    _state = !_state;
    if (_onChanged)
    {
        _onChanged(_state);
    }
    // A slide still running ends first, snapping to its look, before this one starts.
    _materialRefresh.Cancel();
    _slide.Cancel();
    _slideCts = _ctsProvider->GetNewLinkedCts();
    _materialRefresh = RefreshMaterialDelayed();
    _materialRefresh.CancelledBy(_slideCts->Token());
    _slide = Slide();
    _slide.CancelledBy(_slideCts->Token());
}

void CSettingsToggleButton::Refresh()
{
    _knob->SetAnchoredPosition(vec2(KnobX(), _knob->AnchoredPosition().y));
    RefreshMaterial();
}

void CSettingsToggleButton::RefreshMaterial()
{
    for (const auto& image : _greyWhenOff)
    {
        image->SetGreyscale(!_state);
    }
}

CTask<> CSettingsToggleButton::RefreshMaterialDelayed()
{
    co_await DelayUnscaled(SettingsToggleDetail::MaterialDelay);
    RefreshMaterial();
}

CTask<> CSettingsToggleButton::Slide()
{
    bool finished = false;
    CScopeGuard snap(
        [this, &finished]
        {
            // Cancelled by a newer press or the game's reset: the switch shows its final look at once. Ended with
            // the button, it has no knob left to show.
            if (!finished && IsAlive())
            {
                Refresh();
            }
        });
    CRectTransform& knob = *_knob;
    co_await TweenFloat(*this, knob.AnchoredPosition().x, KnobX(), SlideAnimateDuration,
                        [&knob](float x) { knob.SetAnchoredPosition(vec2(x, knob.AnchoredPosition().y)); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
    finished = true;
}

} // namespace Morvik
