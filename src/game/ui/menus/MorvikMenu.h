#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/BaseMenu.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/markers/badges/BorrowedMarkers.h"
#include "game/ui/markers/badges/IMarkersManager.h"
#include "game/ui/topbar/PlayerTopBar.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace OrvaneEngine
{
class CUiButton;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CInputLock;
class CMorvikMenuCore;
class CUiMarker;
enum class EInputLockLayer : int;
enum class EMenuMarkerInfoType : int;
enum class EMenuMarkerType : int;

/// A component below a game menu that the menu sets up with itself once, when the menu is initialised (inactive
/// ones included). Parts are injected before that, with the menu.
class IMenuInitializePart : public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    virtual ~IMenuInitializePart() = default;

    virtual void Initialize(CMorvikMenuCore& menu) = 0;
};

/// What every menu, pop-up and dialog of the game adds to the engine's menu: its game id, its own input lock held
/// while it is open, an invisible background that closes it when the player taps beside its content, optionally
/// hiding the top bar or the whole HUD while it is open, an opening sound, its own show and hide animation, its
/// sub-parts and the notification badges it shows. Menus derive from CMorvikMenu<T>.
class CMorvikMenuCore : public OrvaneEngine::CBaseMenuCore
{
public:
    static constexpr std::string_view MenuLockName = "MorvikMenu";

    CMorvikMenuCore();
    ~CMorvikMenuCore() override;

    /// A derived menu with dependencies of its own takes these too and passes them on. The markers manager and
    /// the top bar are optional: a scene without them has menus that neither badge nor hide a top bar. Registering a
    /// menu resolves each of these by type, so this header brings them whole.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar);

    /// The game's id of this menu.
    virtual EMenuId MenuId() const = 0;
    /// The layer of the menu's own input lock.
    virtual EInputLockLayer InputLockLayer() const;

    std::int32_t Id() const final { return static_cast<std::int32_t>(MenuId()); }
    /// The name of the menu's id, as analytics and logs know it ("PauseMenu").
    std::string GetMenuName() const override;

    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;
    void OnMenuCloseEnd() override;

    CPlayerTopBar* PlayerTopBar() const { return _playerTopBar.Get(); }
    /// Whether a tap beside the content closes the menu; the background stays once made, and only obeys the flag.
    void SetCloseMenuOnBackgroundClick(bool close) { _closeMenuOnBackgroundClick = close; }
    /// The invisible background button, or null when the menu has none.
    OrvaneEngine::CUiButton* BackgroundButton() const;
    const CInputLock& MenuInputLock() const { return *_inputLock; }
    OrvaneEngine::CEventSystem& Events() const { return *EventSystem; }
    OrvaneEngine::IEventBus& Bus() const { return *EventBus; }

protected:
    /// A badge of that type under the parent, counted by the function; the menu shows it while open and returns it
    /// when the menu goes.
    CUiMarker& CreateMarker(std::function<int()> getCount, EMenuMarkerType type, Platform::CRectTransform& parent,
                            EMenuMarkerInfoType infoType);
    void RefreshMarkers();
    void OnDestroy() override;

    OrvaneEngine::ICtsProvider& CtsProvider() const { return *_ctsProvider; }
    /// Holds the menu's input lock from now on, before its opening ends: for a menu that opens over another lock of
    /// its layer and must answer a touch while it fades in.
    void HoldInputLock();

private:
    void InitializeSubParts();
    void InitializeInputLock();
    void TryCreateCloseBackgroundButton();
    void OnBackgroundClicked();

    bool _closeMenuOnBackgroundClick = true;
    bool _hidePlayerTopBar = false;
    bool _isFullscreenMenu = false;
    std::shared_ptr<OrvaneEngine::CAudioClip> _openMenuAudioClip;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CRef<OrvaneEngine::CUiButton> _bgClickButton;
    CBorrowedMarkers _markers;
    Platform::CRef<CPlayerTopBar> _playerTopBar;
    std::unique_ptr<CInputLock> _inputLock;

    AUTHORED_FIELDS_EXTEND(CMorvikMenuCore, OrvaneEngine::CBaseMenuCore, _closeMenuOnBackgroundClick, _hidePlayerTopBar, _isFullscreenMenu,
                           _openMenuAudioClip)
};

/// The base of every game menu; T is the menu's own class, and TCore what a family of menus shares below it (the
/// try-gun menus' core):
///
///     class CPauseMenu final : public CMorvikMenu<CPauseMenu>
///     {
///     public:
///         EMenuId MenuId() const override { return EMenuId::PauseMenu; }
///     };
template <class T, class TCore = CMorvikMenuCore>
class CMorvikMenu : public OrvaneEngine::CBaseMenu<T, TCore>
{
    static_assert(std::is_base_of_v<CMorvikMenuCore, TCore>, "a game menu's core is a CMorvikMenuCore");
};

} // namespace Morvik
