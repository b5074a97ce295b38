/*
 * A started ad brings up the overlay, and its three buttons pass the chosen outcome to the
 * editor's ad provider and hide it again. Show and Hide are the pair that adds and removes the
 * input lock, with _lockHeld recording which came last. Initialize must follow Inject, since it
 * subscribes through the injected bus.
 */
#include "game/ads/UiMorvikEditorAdOverlay.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/UiButton.h"
#include "services/ads/AdSignals.h"
#include "services/ads/network/EditorAds.h"
#include "game/input/InputLock.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiMorvikEditorAdOverlay);

CUiMorvikEditorAdOverlay::CUiMorvikEditorAdOverlay() = default;

CUiMorvikEditorAdOverlay::~CUiMorvikEditorAdOverlay()
{
    // The lock dies with this object, so it is taken out of the event system first if the overlay
    // is destroyed while showing.
    if (_lockHeld && _eventSystem)
    {
        _eventSystem->RemoveInputLocker(*_lock);
    }
}

void CUiMorvikEditorAdOverlay::Inject(OrvaneEngine::IEventBus& eventBus, Tessaro::IAdsProvider& adsProvider,
                                      OrvaneEngine::CEventSystem& eventSystem)
{
    _eventBus = &eventBus;
    // Null when the provider is of another type; the buttons then just hide the overlay.
    _editorAds = dynamic_cast<Tessaro::CEditorAds*>(&adsProvider);
    _eventSystem = &eventSystem;
}

void CUiMorvikEditorAdOverlay::Initialize()
{
    Object().SetActive(false);
    // Outside the editor there is no lock and no subscription, so a started ad never reaches Show.
    if constexpr (!OrvaneEngine::CPlatform::IsEditor)
    {
        return;
    }
    _lock = std::make_unique<CInputLock>("EditorAdOverlay", EInputLockLayer::Ads, Object(), true);
    _eventBus->Subscribe(this, &CUiMorvikEditorAdOverlay::OnAdStarted);
    _successButton->SetAction([this] { button_Success(); });
    _failButton->SetAction([this] { button_Fail(); });
    _closeButton->SetAction([this] { button_Close(); });
}

void CUiMorvikEditorAdOverlay::OnAdStarted(const Tessaro::CAdStartedSignal&)
{
    Show();
}

void CUiMorvikEditorAdOverlay::Show()
{
    Object().SetActive(true);
    // A second started ad while the overlay is up must not add the same lock twice, as Hide
    // removes it once.
    if (!_lockHeld)
    {
        _eventSystem->AddInputLocker(*_lock);
        _lockHeld = true;
    }
}

void CUiMorvikEditorAdOverlay::Hide()
{
    Object().SetActive(false);
    if (_lockHeld)
    {
        _eventSystem->RemoveInputLocker(*_lock);
        _lockHeld = false;
    }
}

void CUiMorvikEditorAdOverlay::button_Success()
{
    if (_editorAds)
    {
        _editorAds->SuccessCurrentAd();
    }
    Hide();
}

void CUiMorvikEditorAdOverlay::button_Fail()
{
    if (_editorAds)
    {
        _editorAds->FailCurrentAd();
    }
    Hide();
}

void CUiMorvikEditorAdOverlay::button_Close()
{
    if (_editorAds)
    {
        _editorAds->CloseCurrentAd();
    }
    Hide();
}

} // namespace Morvik
