#include "engine/widgets/UiOnClickScaleEffect.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

#include <memory>

namespace OrvaneEngine
{

void CUiOnClickScaleEffect::OnPointerDown(Platform::SPointerEventData&)
{
    ScaleTo(PressedScale);
}

void CUiOnClickScaleEffect::OnPointerUp(Platform::SPointerEventData&)
{
    ScaleTo(1.0f);
}

void CUiOnClickScaleEffect::ScaleTo(float scale)
{
    Platform::CTween tween = Platform::TweenScale(Object().Transform(), scale, Duration);
    if (!_ctsProvider)
    {
        return;
    }
    // The game's token ends the tween: a reset must not leave a button half shrunk and still moving.
    auto registration =
        std::make_shared<Platform::CCancellationRegistration>(_ctsProvider->Token().Register([tween]() mutable { tween.Kill(); }));
    tween.OnKill([registration]() mutable { registration.reset(); });
}

REGISTER_COMPONENT(CUiOnClickScaleEffect);

} // namespace OrvaneEngine
