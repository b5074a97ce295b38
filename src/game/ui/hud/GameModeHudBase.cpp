#include "game/ui/hud/GameModeHudBase.h"

#include "platform/scene/Object.h"
#include "game/ui/markers/IMarkersManager.h"
#include "game/ui/markers/UiMarker.h"

namespace Morvik
{

using namespace Platform;

void CGameModeHudBase::Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus)
{
    _markersManager = markersManager;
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
    for (std::size_t i = 0; i < _markers.size(); ++i)
    {
        if (auto* marker = _markers[i].Get())
        {
            marker->SetActive(state);
        }
    }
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
    CUiMarker& marker = _markersManager->GetMarker(type, parent);
    marker.Setup(std::move(getCountFunc), infoType);
    _markers.emplace_back(marker);
    return marker;
}

void CGameModeHudBase::ReturnAllMarkers()
{
    if (!_markersManager || _markers.empty())
    {
        return;
    }
    auto markers = std::move(_markers);
    _markers.clear();
    for (auto& marker : markers)
    {
        if (auto* alive = marker.Get())
        {
            _markersManager->ReturnMarker(*alive);
        }
    }
}

void CGameModeHudBase::OnDestroy()
{
    ReturnAllMarkers();
    CComponent::OnDestroy();
}

} // namespace Morvik
