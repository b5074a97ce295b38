/*
 * Runs the dialog that asks for a newer game version, in one of three looks picked by the response
 * in the signal. Show makes the content visible, lets SetupVariant choose and fill a look, locks
 * input, wires that look's buttons and starts the delayed header animation. _variant points at the
 * chosen look and is read by both Show and the animation, so SetupVariant has to run before them.
 * Hide takes back the lock and the looks, then runs the callback that Show kept from the signal.
 */
#include "game/ui/dialogs/account/BadGameVersionDialogContent.h"

#include "platform/content/Template.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/build/Platform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "data/net/hits/ConnectHits.h"
#include "game/input/InputLock.h"
#include "game/ui/menus/MenuAnalytics.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EBadGameVersionResponse;

// Defined here because the header only forward-declares CInputLock, and destroying the unique_ptr
// that holds it needs the complete type.
CBadGameVersionDialogContent::CBadGameVersionDialogContent() = default;
CBadGameVersionDialogContent::~CBadGameVersionDialogContent() = default;

void CBadGameVersionDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                          OrvaneEngine::ITranslation& translation, OrvaneEngine::CEventSystem& eventSystem,
                                          CMenuAnalytics& menuAnalytics)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _eventSystem = &eventSystem;
    _menuAnalytics = &menuAnalytics;
}

void CBadGameVersionDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    // Built once; Show hands it to the event system and Hide takes it back, so one object serves
    // every showing.
    _inputLock = std::make_unique<CInputLock>("BadGameVersionDialog", EInputLockLayer::Error, Object(), true);
}

// Returns one of the three member looks by reference, so SetupVariant can compare its address and
// keep it in _variant. An unknown number throws before SetupVariant has changed any look.
const SBadGameVersiontVariantContent& CBadGameVersionDialogContent::Variant(int response) const
{
    switch (static_cast<EBadGameVersionResponse>(response))
    {
    case EBadGameVersionResponse::SuggestUpdate:
        return _suggestedVariantContent;
    case EBadGameVersionResponse::RecommendUpdate:
        return _recommendedVariantContent;
    case EBadGameVersionResponse::ForceUpdate:
        return _forcedVariantContent;
    default:
        throw std::invalid_argument("no look of the update dialog for the response " + std::to_string(response));
    }
}

void CBadGameVersionDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // A signal that is not taken ends the call before anything is shown, locked or reported.
    if (!TakeSignal(signal))
    {
        return;
    }
    const auto& version = SignalReaction();
    const int response = static_cast<int>(version.BadGameVersionResponse);
    // Kept apart from the signal so that Hide can still run it after the base class has hidden the
    // dialog.
    _onDialogClosed = version.OnDialogClosed;
    // The whole content shows; which of its looks does is up to the response.
    CCanvasGroup& group = TableContent().CanvasGroup();
    group.SetAlpha(1);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    SetupVariant(response);
    _eventSystem->AddInputLocker(*_inputLock);
    if (auto* store = _variant->StoreButton())
    {
        store->SetAction([this] { OpenStorePage(); });
    }
    if (auto* close = _variant->CloseButton())
    {
        close->SetAction([this] { CloseDialog(); });
    }
    _menuAnalytics->ErrorDialogShown("BadGameVersion");
    // An earlier showing may still be waiting in its header delay. Cancelling it keeps it from
    // revealing the new title too soon.
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    _cancellationTokenSource = CtsProvider().GetNewLinkedCts();
    // The token is used twice: CancelledBy ends the task, its delay included, and the argument
    // reaches the wave animation, which the task starts without awaiting.
    PlayVariantShowAnimation(_cancellationTokenSource->Token()).CancelledBy(_cancellationTokenSource->Token()).Forget();
}

void CBadGameVersionDialogContent::SetupVariant(int response)
{
    const SBadGameVersiontVariantContent& chosen = Variant(response);
    for (const auto* variant : {&_suggestedVariantContent, &_recommendedVariantContent, &_forcedVariantContent})
    {
        // Comparing addresses makes exactly one look visible: for RecommendUpdate the recommended
        // look gets true and the other two get false, whatever was showing before.
        SetVariantVisible(*variant, variant == &chosen);
    }
    _variant = &chosen;
    chosen.HeaderTitleText().SetValue(Translation().GetText("Dialog.BadGameVersion.Title"));
    // The title stays unseen until PlayVariantShowAnimation raises its alpha, so it does not stand
    // still on screen before the wave starts.
    chosen.HeaderTitleText().SetAlpha(0);
    // Only a suggested update has its own message; recommended and forced ones share the other
    // text.
    const bool suggested = static_cast<EBadGameVersionResponse>(response) == EBadGameVersionResponse::SuggestUpdate;
    chosen.DialogMessageText().SetValue(
        Translation().GetText(suggested ? "Dialog.BadGameVersion.SuggestedContent" : "Dialog.BadGameVersion.Content"));
}

// The three settings have to change together: with alpha alone at 0, an unseen look would still
// block touches meant for the one in view.
void CBadGameVersionDialogContent::SetVariantVisible(const SBadGameVersiontVariantContent& variant, bool visible)
{
    CCanvasGroup& group = variant.ViewContent().CanvasGroup();
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

CTask<> CBadGameVersionDialogContent::PlayVariantShowAnimation(CCancellationToken token)
{
    // Unscaled time, so a paused game does not hold the title back. _variant is read only after
    // the wait.
    co_await DelayUnscaled(0.1);
    _variant->HeaderTitleText().SetAlpha(1);
    _variant->HeaderWaveText().PlayAnim(token).Forget();
}

void CBadGameVersionDialogContent::Hide()
{
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    // The lock exists only from Initialize on, so an earlier Hide has none to remove.
    if (_inputLock)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
    // Every look goes, not only the content: this content stays a child of the dialog menu and would otherwise
    // show, and take touches, under every later dialog.
    for (const auto* variant : {&_suggestedVariantContent, &_recommendedVariantContent, &_forcedVariantContent})
    {
        SetVariantVisible(*variant, false);
    }
    CBaseDialogContentCore::Hide();
    // Once a dialog: the connection goes on when the player has put the update off.
    if (auto closed = std::exchange(_onDialogClosed, nullptr))
    {
        // The member was emptied before this call, so a callback that hides the dialog again does
        // not run twice, and one that shows a new dialog can store its own.
        closed();
    }
}

// Does nothing when the platform gives no store address. The dialog is not closed here, so it is
// still up when the player returns from the store.
void CBadGameVersionDialogContent::OpenStorePage() const
{
    if (auto url = OrvaneEngine::CPlatform::GetStoreUrl(_iosStoreAppId))
    {
        CDevice::OpenUrl(*url);
    }
}

REGISTER_COMPONENT(CBadGameVersionDialogContent);

} // namespace Morvik
