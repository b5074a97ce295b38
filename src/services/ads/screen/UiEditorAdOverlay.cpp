/*
 * Hides its object at startup and, in the editor, shows it on each started ad until a button is
 * pressed. A press passes the chosen result to the editor's ad provider and then hides the object.
 * Inject must run before Initialize, which subscribes through the event bus stored there.
 */
#include "services/ads/screen/UiEditorAdOverlay.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "services/ads/AdSignals.h"
#include "services/ads/network/EditorAds.h"

namespace Tessaro
{

REGISTER_COMPONENT(CUiEditorAdOverlay);

void CUiEditorAdOverlay::Inject(OrvaneEngine::IEventBus& eventBus, IAdsProvider& adsProvider)
{
    _eventBus = &eventBus;
    // The cast gives null when the provider is of another type; the button handlers check for that
    // and then only hide the overlay.
    _editorAds = dynamic_cast<CEditorAds*>(&adsProvider);
}

void CUiEditorAdOverlay::Initialize()
{
    Object().SetActive(false);
    // Outside the editor nothing is subscribed or wired, so the object stays as hidden above.
    if constexpr (!OrvaneEngine::CPlatform::IsEditor)
    {
        return;
    }
    _eventBus->Subscribe(this, &CUiEditorAdOverlay::OnAdStarted);
    if (_successButton)
    {
        _successButton->SetAction([this] { button_Success(); });
    }
    if (_failButton)
    {
        _failButton->SetAction([this] { button_Fail(); });
    }
    if (_closeButton)
    {
        _closeButton->SetAction([this] { button_Close(); });
    }
}

void CUiEditorAdOverlay::OnAdStarted(const CAdStartedSignal&)
{
    Object().SetActive(true);
}

void CUiEditorAdOverlay::button_Success()
{
    if (_editorAds)
    {
        _editorAds->SuccessCurrentAd();
    }
    Object().SetActive(false);
}

void CUiEditorAdOverlay::button_Fail()
{
    if (_editorAds)
    {
        _editorAds->FailCurrentAd();
    }
    Object().SetActive(false);
}

void CUiEditorAdOverlay::button_Close()
{
    if (_editorAds)
    {
        _editorAds->CloseCurrentAd();
    }
    Object().SetActive(false);
}

} // namespace Tessaro
