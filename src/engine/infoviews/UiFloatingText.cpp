/*
 * Plays a text at a canvas point, moving it up by 100 while its alpha goes to 0. The fade tween
 * also tells whether the text is in use: its completion empties the text and drops the tween,
 * after which IsAlive is false.
 */
#include "engine/infoviews/UiFloatingText.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/widgets/UiComponentTweenExtensions.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiFloatingText::Play(vec2 screenPos, const std::string& textContent, const SColor& color, float blendDuration)
{
    auto& textTransform = _text->SceneObject().Transform();
    // A text played before was left at the top of its rise, so it goes back to the start first.
    textTransform.SetLocalPosition(vec3(0));
    // The last fade changed the colour behind the wrapper's back.
    _text->RefreshCachedValues();
    _text->SetValue(textContent);
    _text->SetColor(color, true);
    Object().Transform().SetPosition(vec3(screenPos, 0));
    TweenMoveLocal(textTransform, vec3(0, 100, 0), blendDuration);
    _currentTween = CUiComponentTweenExtensions::DOColor(*_text, _text->Color().WithAlpha(0), blendDuration, true);
    _currentTween->OnComplete(
        [this]
        {
            _text->SetValue(std::string());
            _currentTween.reset();
        });
}

REGISTER_COMPONENT(CUiFloatingText);

} // namespace OrvaneEngine
