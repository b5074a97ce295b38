/*
 * Remembers the badges borrowed for one owner, so that switching, refreshing and returning reach
 * them all in one call.
 */
#include "game/ui/markers/badges/BorrowedMarkers.h"

#include "game/ui/markers/badges/IMarkersManager.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

CUiMarker& CBorrowedMarkers::Borrow(std::function<int()> getCount, EMenuMarkerType type, Platform::CRectTransform& parent,
                                    EMenuMarkerInfoType infoType)
{
    // Needs a manager to have been set, as it is used here without a check.
    CUiMarker& marker = _manager->GetMarker(type, parent);
    marker.Setup(std::move(getCount), infoType);
    _markers.emplace_back(marker);
    return marker;
}

void CBorrowedMarkers::SetActive(bool active)
{
    // Each badge also reads its count anew, since its own SetActive ends in a refresh.
    for (auto& marker : _markers)
    {
        if (auto* alive = marker.Get())
        {
            alive->SetActive(active);
        }
    }
}

void CBorrowedMarkers::Refresh()
{
    for (auto& marker : _markers)
    {
        if (auto* alive = marker.Get())
        {
            alive->Refresh();
        }
    }
}

void CBorrowedMarkers::ReturnAll()
{
    if (!_manager)
    {
        return;
    }
    // Moved out first: a manager that destroys a badge it takes back must not meet the list half walked.
    auto markers = std::move(_markers);
    // A moved-from vector is valid but not sure to be empty; clearing it makes a second ReturnAll
    // find nothing to give back.
    _markers.clear();
    for (auto& marker : markers)
    {
        if (auto* alive = marker.Get())
        {
            _manager->ReturnMarker(*alive);
        }
    }
}

} // namespace Morvik
