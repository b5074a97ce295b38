/*
 * Plays one tooltip at a time as a sequence on the holder. Both show methods clear the last
 * tooltip with Kill, activate the object, set the text and call Tween; when the sequence
 * completes, it calls Kill(true), which hides the object again. A bus signal chooses between the
 * two by its UseLocalizations flag.
 */
#include "engine/infoviews/SimpleTooltip.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiComponentTweenExtensions.h"

namespace OrvaneEngine
{

using namespace Platform;

void CSimpleTooltip::Inject(IEventBus& eventBus, ITranslation& translation)
{
    EventBus = &eventBus;
    _translation = &translation;
}

void CSimpleTooltip::Construct()
{
    _holderTransform = _holder->Object().GetComponent<CRectTransform>();
}

void CSimpleTooltip::Initialize()
{
    EventBus->Subscribe(this, &CSimpleTooltip::OnTooltip);
    Kill(true);
}

void CSimpleTooltip::OnTooltip(const CSignalTooltip& signal)
{
    if (signal.UseLocalizations)
    {
        ShowTooltipLocalized(signal.Content, signal.LocalizationArgs);
        return;
    }
    ShowTooltip(signal.Content);
}

void CSimpleTooltip::ShowTooltip(const std::string& content)
{
    Kill(false);
    // Needed even after Kill(false): completing a running sequence calls Kill(true) from its last
    // step, and that switches the object off.
    Object().SetActive(true);
    _text->SetValue(content);
    Tween();
}

void CSimpleTooltip::ShowTooltipLocalized(const std::string& key, const std::vector<std::string>& localizationArgs)
{
    Kill(false);
    Object().SetActive(true);
    _text->SetValue(_translation->GetText(key, localizationArgs));
    Tween();
}

void CSimpleTooltip::Kill(bool disableSceneObject)
{
    _text->SetValue(std::string());
    if (_currentSequence)
    {
        // Forgotten before it completes, so that its last step, which kills the tooltip, finds nothing running.
        auto sequence = *_currentSequence;
        _currentSequence.reset();
        sequence.Kill(true);
    }
    // The drift in Tween is relative, so without this reset each tooltip would start where the
    // last one stopped, 50 higher.
    _holder->Object().Transform().SetLocalPosition(vec3(0));
    _holder->SetColor(SColor(0, 0, 0, 0), true);
    if (disableSceneObject)
    {
        Object().SetActive(false);
    }
}

void CSimpleTooltip::Tween()
{
    CSequence sequence = MakeSequence(*this);
    sequence.Insert(0, CUiComponentTweenExtensions::DOColor(*_holder, SColor(1, 1, 1, 1), 0.4f, true));
    sequence.Insert(0, TweenMoveLocal(_holder->Object().Transform(), vec3(0, 50, 0), 2.8f).SetRelative());
    // The fade-out starts at 2.4 s and takes 0.4 s, so it ends at 2.8 s together with the drift,
    // and the text is fully visible from 0.4 s to 2.4 s.
    sequence.Insert(2.4f, CUiComponentTweenExtensions::DOColor(*_holder, SColor(0, 0, 0, 0), 0.4f, true));
    sequence.OnComplete(
        [this]
        {
            _currentSequence.reset();
            Kill(true);
        });
    // Real time: tooltips show over a paused game too.
    sequence.SetUnscaled();
    _currentSequence = sequence;
}

REGISTER_COMPONENT(CSimpleTooltip);

} // namespace OrvaneEngine
