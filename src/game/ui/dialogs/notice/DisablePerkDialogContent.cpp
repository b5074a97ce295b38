/*
 * Asks for confirmation and then deactivates the perk named in the dialog's signal. Initialize
 * builds the input lock and wires the buttons, Show adds the lock and Hide takes it away, so each
 * showing needs its hide. Only the confirm button reaches the provider; cancel just closes.
 */
#include "game/ui/dialogs/notice/DisablePerkDialogContent.h"

#include "platform/content/Template.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"
#include "game/player/perks/PerksProvider.h"
#include "game/player/perks/UserPerksBase.h"

namespace Morvik
{

using Platform::CObject;

CDisablePerkDialogContent::CDisablePerkDialogContent() = default;
CDisablePerkDialogContent::~CDisablePerkDialogContent() = default;

void CDisablePerkDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                       CPerksProvider& perksProvider, OrvaneEngine::CEventSystem& eventSystem,
                                       OrvaneEngine::ITranslation& translation)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _perksProvider = &perksProvider;
    _eventSystem = &eventSystem;
}

void CDisablePerkDialogContent::Initialize()
{
    // Over whatever the perks tab holds, the whole dialog stays touchable, with the dimmed background around it that
    // dismisses it as the back key does.
    CObject& dialog = Object().Parent() ? *Object().Parent() : Object();
    // A dialog without a parent falls back to its own object, and the lock then covers that alone.
    _inputLock = std::make_unique<CInputLock>("DisablePerkDialog", EInputLockLayer::MenuOverMenu, dialog, false);
    CBaseDialogContentCore::Initialize();
    _confirmButton->SetAction([this] { Disable(); });
    _cancelButton->SetAction([this] { CloseDialog(); });
}

void CDisablePerkDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // Both texts are looked up at each showing, so a language changed since the last one is picked
    // up.
    SetHeaderTitle(Translation().GetText("Dialog.DisablePerk.Title"));
    SetDialogMessage(Translation().GetText("Dialog.DisablePerk.Message"));
    _eventSystem->AddInputLocker(*_inputLock);
    CBaseDialogContentCore::Show(std::move(signal));
}

void CDisablePerkDialogContent::Hide()
{
    // The test covers a hide before Initialize has made the lock. Show has no such test and needs
    // Initialize first.
    if (_inputLock)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
    CBaseDialogContentCore::Hide();
}

void CDisablePerkDialogContent::Disable()
{
    CloseDialog();
    const ServerData::EPerkId perkId = SignalReaction().PerkId;
    // The id serves twice: it finds the group of perks that holds this one, then names the perk
    // within that group.
    _perksProvider->GetPerksByPerkId(perkId).DeactivatePerk(perkId);
}

REGISTER_COMPONENT(CDisablePerkDialogContent);

} // namespace Morvik
