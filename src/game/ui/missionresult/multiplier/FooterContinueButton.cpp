/*
 * Applies remotely configured looks to a continue button: its background, its wording and a
 * delayed label. Layout 0 shows the background image, and other values make it transparent. Layout
 * 1 also restyles the label and blocks input, which PlayDelayedLabel gives back once the label has
 * faded in. A caller that applies layout 1 therefore needs to run that task to its end before the
 * button responds.
 */
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/text/UiText.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/config/remote/RemoteConfig.h"

namespace Morvik
{

using namespace Platform;

namespace FooterContinueDetail
{
int LayoutVariant(const IRemoteConfig& remoteConfig)
{
    return remoteConfig.GetValue(ERemoteConfigKey::UxButtonLayoutVariant).IntValue;
}
} // namespace FooterContinueDetail

void SFooterContinueButton::ApplyLayout(const IRemoteConfig& remoteConfig) const
{
    const int layout = FooterContinueDetail::LayoutVariant(remoteConfig);
    // Only the alpha changes, so the image keeps its tint.
    ContinueButtonImage->SetColor(ContinueButtonImage->Color().WithAlpha(layout == 0 ? 1.0f : 0.0f));
    if (layout == 1)
    {
        auto& label = ContinueButtonText->Object();
        label.Transform().SetLocalScale(vec3(AbVariant1TextScale));
        if (auto* rect = label.GetComponent<CRectTransform>())
        {
            // The offset adds to the label's position at the time of the call, whereas the scale
            // above is set outright.
            rect->SetAnchoredPosition(rect->AnchoredPosition() + vec2(0, AbVariant1TextOffsetY));
        }
        ContinueButton->SetInteractable(false);
    }
}

void SFooterContinueButton::PaintLabel(const IRemoteConfig& remoteConfig, const OrvaneEngine::ITranslation& translation) const
{
    // Any non-zero variant selects the miss-out wording; a missing translation leaves the label
    // empty.
    const bool missOut = remoteConfig.GetValue(ERemoteConfigKey::UxButtonMissionResultTextVariant).IntValue != 0;
    // In capitals, as every other button's word.
    ContinueButtonText->SetValue(ToUpper(translation.GetText(missOut ? "Button.MissOut" : "Button.Continue").value_or("")));
}

CTask<> SFooterContinueButton::PlayDelayedLabel(const IRemoteConfig& remoteConfig) const
{
    // Other layouts return at once, with label and interactivity untouched.
    if (FooterContinueDetail::LayoutVariant(remoteConfig) != 1)
    {
        co_return;
    }
    auto& text = ContinueButtonText->Object().RequireComponent<CUiText>();
    text.SetColor(text.Color().WithAlpha(0));
    // Input stays blocked through both the delay and the fade, so the button can't be pressed
    // while its label is invisible or still appearing.
    ContinueButton->SetInteractable(false);
    co_await DelayUnscaled(AbVariant1TextDelaySeconds);
    co_await TweenFloat(text, 0.0f, 1.0f, AbVariant1TextFadeDuration,
                        [&text](float alpha) { text.SetColor(text.Color().WithAlpha(alpha)); })
        .SetUnscaled();
    ContinueButton->SetInteractable(true);
}

} // namespace Morvik
