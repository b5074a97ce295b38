/*
 * Gives the continue button the action passed in by the caller, and shows or hides the footer as a
 * whole.
 */
#include "game/ui/explanation/ExplanationFooterVariant.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/widgets/UiButton.h"

namespace Morvik
{

REGISTER_COMPONENT(CExplanationFooterVariant);

void CExplanationFooterVariant::Setup(std::function<void()> onContinue)
{
    _continueButton->SetAction(std::move(onContinue));
}

OrvaneEngine::CUiButton& CExplanationFooterVariant::ContinueButton() const
{
    // Dereferenced unchecked, so the layout must have the button set.
    return *_continueButton;
}

void CExplanationFooterVariant::SetActive(bool active)
{
    Object().SetActive(active);
}

} // namespace Morvik
