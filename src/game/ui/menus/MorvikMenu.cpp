/*
 * Runs the shared life of a game menu through the hooks of the engine's base menu. Initialize
 * prepares the sub-parts, the input lock and the tap-to-close background once; after that each
 * opening and closing passes through four hooks. What the opening hooks switch on (badges, top bar
 * lock, input lock, fullscreen request) the closing hooks switch off again. OnDestroy gives back
 * the badges and the lock even when the menu goes without having closed.
 */
#include "game/ui/menus/MorvikMenu.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/menus/animation/MenuAnimation.h"
#include "game/ui/topbar/PlayerTopBar.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

// Defined here because the header only declares CInputLock, and the unique_ptr that holds one
// needs the complete type to delete it.
CMorvikMenuCore::CMorvikMenuCore() = default;
CMorvikMenuCore::~CMorvikMenuCore() = default;

void CMorvikMenuCore::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus, IAudioManager& audioManager,
                             ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar)
{
    CBaseMenuCore::Inject(eventSystem, menuManager, eventBus);
    _audioManager = &audioManager;
    _ctsProvider = &ctsProvider;
    _markers.SetManager(markersManager);
    _playerTopBar = playerTopBar;
}

EInputLockLayer CMorvikMenuCore::InputLockLayer() const
{
    return EInputLockLayer::Menu;
}

std::string CMorvikMenuCore::GetMenuName() const
{
    return std::string(EnumName(MenuId()));
}

CUiButton* CMorvikMenuCore::BackgroundButton() const
{
    return _bgClickButton.Get();
}

void CMorvikMenuCore::Initialize()
{
    CBaseMenuCore::Initialize();
    // Parts run before the lock and the background exist, so a part must not call MenuInputLock()
    // from its Initialize, and BackgroundButton() is still null there. A part may still clear the
    // close-on-background flag in time to keep the overlay from being made.
    InitializeSubParts();
    InitializeInputLock();
    // The flag is read just once for creating the overlay: a menu that starts with it off gets no
    // background button, and setting it later does not add one.
    if (_closeMenuOnBackgroundClick)
    {
        TryCreateCloseBackgroundButton();
    }
}

void CMorvikMenuCore::InitializeSubParts()
{
    for (auto* part : Object().GetComponentsInChildren<IMenuInitializePart>(true))
    {
        part->Initialize(*this);
    }
}

// The lock takes its name from the prefix and the menu's id, for example "MorvikMenu PauseMenu".
// It is only created here and blocks nothing until HoldInputLock hands it to the event system.
void CMorvikMenuCore::InitializeInputLock()
{
    // The menu's own object stays touchable under its lock, its background button included.
    _inputLock = std::make_unique<CInputLock>(Format("{0} {1}", MenuLockName, EnumName(MenuId())), InputLockLayer(), Object(), false);
}

void CMorvikMenuCore::TryCreateCloseBackgroundButton()
{
    CObject& overlay = Object().CreateChild("BgClickOverlay");
    // First among the menu's children, so it lies under all of its content.
    overlay.SetAsFirstSibling();
    auto& rect = CRectTransform::Of(overlay);
    rect.Stretch();
    overlay.Transform().SetLocalScale(vec3(1));
    // The text component is there as the graphic that catches raycasts for the button; stretched
    // over the menu, it receives the taps that no content above it takes.
    auto& hitArea = overlay.AddComponent<CUiText>();
    hitArea.SetText("");
    hitArea.SetRaycastTarget(true);
    auto& button = overlay.AddComponent<CUiButton>();
    button.SetTargetGraphic(&hitArea);
    button.SetAction([this] { OnBackgroundClicked(); });
    _bgClickButton = CRef<CUiButton>(button);
}

void CMorvikMenuCore::OnBackgroundClicked()
{
    // Both conditions are checked at the tap: the button outlives a cleared flag, and a tap while
    // the menu is still opening or already closing must not ask for a close.
    if (_closeMenuOnBackgroundClick && State() == EMenuState::Opened)
    {
        CloseThisMenu();
    }
}

void CMorvikMenuCore::OnMenuOpenStart()
{
    CBaseMenuCore::OnMenuOpenStart();
    _markers.SetActive(true);
    if (_hidePlayerTopBar && _playerTopBar)
    {
        // As the opening starts: a menu drawn under the bar (to show rewards landing in it) would have the bar over
        // its header while it comes in.
        _playerTopBar->SetVisibleAnimated(false, 0, 0);
        // Locked, so that nobody shows it over this menu; one flag, not a count.
        _playerTopBar->SetLock(true);
    }
    if (_openMenuAudioClip)
    {
        _audioManager->PlaySound2D(*_openMenuAudioClip, false);
    }
    // A derived menu opts in by also implementing IHaveMenuAnimation; for the others the cast
    // gives null and nothing is played.
    if (auto* animated = dynamic_cast<IHaveMenuAnimation*>(this))
    {
        animated->Animation().PlayShowAnimation(_ctsProvider->Token());
    }
}

void CMorvikMenuCore::OnMenuOpenEnd()
{
    CBaseMenuCore::OnMenuOpenEnd();
    // A derived menu may have called HoldInputLock earlier, in which case this adds the same lock
    // again; the event system keeps its lockers as a set.
    HoldInputLock();
    if (_isFullscreenMenu)
    {
        EventBus->ProcessTask(COpenFullscreenMenuRequest{});
    }
}

void CMorvikMenuCore::HoldInputLock()
{
    EventSystem->AddInputLocker(*_inputLock);
}

void CMorvikMenuCore::OnMenuCloseStart()
{
    CBaseMenuCore::OnMenuCloseStart();
    if (_hidePlayerTopBar && _playerTopBar)
    {
        // Unlocked before it is shown, because the lock is what keeps the bar from being shown.
        _playerTopBar->SetLock(false);
        _playerTopBar->SetVisibleAnimated(true, 0, 0);
    }
    if (auto* animated = dynamic_cast<IHaveMenuAnimation*>(this))
    {
        animated->Animation().PlayHideAnimation(_ctsProvider->Token());
    }
    if (_isFullscreenMenu)
    {
        EventBus->ProcessTask(CCloseFullscreenMenuRequest{});
    }
    // The lock goes as closing starts, so it does not hold back input while the hide animation
    // plays.
    EventSystem->RemoveInputLocker(*_inputLock);
}

void CMorvikMenuCore::OnMenuCloseEnd()
{
    // Badges stay active until closing has ended, and are only switched off here; they are
    // returned in OnDestroy, so a reopened menu still has them.
    _markers.SetActive(false);
    CBaseMenuCore::OnMenuCloseEnd();
}

CUiMarker& CMorvikMenuCore::CreateMarker(std::function<int()> getCount, EMenuMarkerType type, CRectTransform& parent,
                                         EMenuMarkerInfoType infoType)
{
    return _markers.Borrow(std::move(getCount), type, parent, infoType);
}

void CMorvikMenuCore::RefreshMarkers()
{
    _markers.Refresh();
}

void CMorvikMenuCore::OnDestroy()
{
    _markers.ReturnAll();
    // The lock must not outlive the menu in the event system's set.
    if (_inputLock)
    {
        // At teardown the event system may already be gone, so the reference is tested before use.
        if (auto* eventSystem = EventSystem.Get())
        {
            eventSystem->RemoveInputLocker(*_inputLock);
        }
    }
    CBaseMenuCore::OnDestroy();
}

} // namespace Morvik
