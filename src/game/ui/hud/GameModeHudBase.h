#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/markers/badges/BorrowedMarkers.h"
#include "game/ui/markers/badges/IMarkersManager.h"
#include "game/ui/markers/badges/UiMarker.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CGameModeHudBase;

/// A part of a HUD that sets itself up with the HUD once, when the HUD is first made (tab contents make their badges).
class IHudInitializedListener
{
public:
    virtual ~IHudInitializedListener() = default;
    virtual void OnHudInitialized(CGameModeHudBase& parentHud) = 0;
};

/// A part of a HUD that hears each time the HUD is shown or hidden.
class IHudActiveListener
{
public:
    virtual ~IHudActiveListener() = default;
    virtual void OnHudActive(bool isActive) = 0;
};

/// The base of a game mode's HUD: it tells its parts when it is made, shown and hidden, and owns the badges it
/// borrowed from the markers manager. A HUD is made once by the HUD manager and starts hidden.
class CGameModeHudBase : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    /// A HUD with dependencies of its own takes these too and passes them on.
    void Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus);

    /// Runs once, when the manager has made the HUD: parts are told, then the HUD hides.
    virtual void Initialize();
    /// Shows or hides the HUD with its badges, and tells its active listeners.
    virtual void SetActive(bool state);
    bool IsActive() const { return _isActive; }

    /// A badge of that type under the parent, counted by the function; it follows the HUD's visibility.
    CUiMarker& CreateMarker(std::function<int()> getCountFunc, EMenuMarkerType type, Platform::CRectTransform& parent,
                            EMenuMarkerInfoType infoType);
    /// Gives every borrowed badge back.
    void ReturnAllMarkers();

protected:
    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }
    void OnDestroy() override;

private:
    CBorrowedMarkers _markers;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::vector<IHudActiveListener*> _hudActiveListeners;
    bool _isActive = false;
};

} // namespace Morvik
