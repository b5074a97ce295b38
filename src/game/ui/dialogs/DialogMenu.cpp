/*
 * Routes a dialog signal to the content that paints it and passes the menu's opening and closing
 * on to that content. Setup finds or builds the content for the signal's type, makes it current,
 * adapts the canvas and the background tap to it, and shows it last. It does not hide the former
 * content, since OnMenuCloseStart does that. The current type, content and signal outlive the
 * close until the next Setup replaces them.
 */
#include "game/ui/dialogs/DialogMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/IMenuPart.h"
#include "game/ui/dialogs/DialogMenuVisual.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CDialogMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                         OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                         OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                         OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _instantiator = &instantiator;
}

void CDialogMenu::Setup(std::shared_ptr<const IDialogSignal> signal)
{
    if (!signal)
    {
        return;
    }
    const EVisualDialogType type = signal->VisualDialogType();
    // Looked up before any member changes, so a type without a template leaves the former dialog
    // current.
    CDialogMenuVisual* visual = GetOrCreateNewDialog(type);
    if (!visual)
    {
        LogError("No visual dialog for type: {}", EnumName(type));
        return;
    }
    // Copied, not moved: the menu keeps a share of the signal, and the content gets the other one
    // below.
    _signal = signal;
    _currentDialogType = type;
    _currentDialog = CRef<CDialogMenuVisual>(*visual);
    // This call and the next read the current dialog, so they must follow its assignment.
    ApplySortingOrder();
    // A tap beside the panel dismisses exactly the dialogs that the back key dismisses: the others wait for an
    // answer from their own buttons.
    SetCloseMenuOnBackgroundClick(CanBeClosedByEscape());
    visual->Show(std::move(signal));
}

CDialogMenuVisual* CDialogMenu::GetOrCreateNewDialog(EVisualDialogType type)
{
    // An entry whose content is gone counts as missing: a new one is built and replaces it in the
    // map.
    if (auto cached = _cachedDialogsMap.find(type); cached != _cachedDialogsMap.end() && cached->second)
    {
        return cached->second.Get();
    }
    // With two entries of one type, the first wins.
    auto entry = std::ranges::find_if(_dialogsMap, [type](const SDialogVisualTemplate& visual) { return visual._type == type; });
    if (entry == _dialogsMap.end())
    {
        return nullptr;
    }
    auto& visual = _instantiator->Instantiate<CDialogMenuVisual>(entry->_template, &Object(), OrvaneEngine::EBundleCacheType::None);
    auto parts = visual.Object().GetComponentsInChildren<OrvaneEngine::IMenuPart>(true);
    // Done once, when the content is made; a cached one was added on its first use.
    AddSubmenuParts(parts);
    _cachedDialogsMap[type] = CRef<CDialogMenuVisual>(visual);
    return &visual;
}

void CDialogMenu::ApplySortingOrder()
{
    // The layout's own sorting is read before any dialog changes it: it keeps dialogs over the tutorial's boxes.
    if (!_ownSorting)
    {
        _ownSorting = SCanvasSorting{_canvas->OverrideSorting(), _canvas->SortOrder()};
    }
    const std::optional<int> order = _currentDialog->OverrideSortingOrder();
    // If the layout has override off and order 10, a dialog that asks for 999 sets on and 999, and
    // a later one without an order brings back off and 10. Reading the canvas anew each time would
    // take 999 for the layout's own order.
    _canvas->SetOverrideSorting(order.has_value() || _ownSorting->Override);
    _canvas->SetSortOrder(order.value_or(_ownSorting->Order));
}

void CDialogMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    if (_currentDialog)
    {
        _currentDialog->OnMenuOpenStart();
    }
}

void CDialogMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    if (_currentDialog)
    {
        _currentDialog->OnMenuOpenEnd();
    }
}

void CDialogMenu::OnMenuCloseStart()
{
    // The closing is announced first, then the content hides, and the base runs last, the reverse
    // of the opening, where the base goes first.
    SendSignalSafely(CDialogMenuClosedSignal(_currentDialogType));
    if (_currentDialog)
    {
        _currentDialog->Hide();
    }
    CMorvikMenuCore::OnMenuCloseStart();
}

bool CDialogMenu::CanBeClosedByEscape()
{
    // The listed types can be closed whatever their content says; for others the content decides,
    // and without a content the answer is no.
    switch (_currentDialogType)
    {
    case EVisualDialogType::WeaponMissionReady:
    case EVisualDialogType::WeaponMissionNeeded:
    case EVisualDialogType::SendUsFeedback:
        return true;
    default:
        return _currentDialog && _currentDialog->CanBeClosedByEscape();
    }
}

REGISTER_COMPONENT(CDialogMenu);

} // namespace Morvik
