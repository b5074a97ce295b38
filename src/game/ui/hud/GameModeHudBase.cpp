#include "game/ui/hud/GameModeHudBase.h"

#include "platform/scene/Object.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

using namespace Platform;

void CGameModeHudBase::Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus)
{
    _markers.SetManager(markersManager);
    _eventBus = &eventBus;
}

void CGameModeHudBase::Initialize()
{
    for (auto* listener : Object().GetComponentsInChildren<IHudInitializedListener>())
    {
        listener->OnHudInitialized(*this);
    }
    _hudActiveListeners = Object().GetComponentsInChildren<IHudActiveListener>();
    // Marked shown first, so that hiding reaches the badges and listeners: a new HUD starts hidden.
    _isActive = true;
    SetActive(false);
}

void CGameModeHudBase::SetActive(bool state)
{
    if (_isActive == state)
    {
        return;
    }
    Object().SetActive(state);
    _isActive = state;
    _markers.SetActive(state);
    // A copy: a listener may be destroyed by what it does.
    auto listeners = _hudActiveListeners;
    for (auto* listener : listeners)
    {
        listener->OnHudActive(state);
    }
}

CUiMarker& CGameModeHudBase::CreateMarker(std::function<int()> getCountFunc, EMenuMarkerType type, CRectTransform& parent,
                                          EMenuMarkerInfoType infoType)
{
    return _markers.Borrow(std::move(getCountFunc), type, parent, infoType);
}

void CGameModeHudBase::ReturnAllMarkers()
{
    _markers.ReturnAll();
}

void CGameModeHudBase::OnDestroy()
{
    ReturnAllMarkers();
    CComponent::OnDestroy();
}

} // namespace Morvik
