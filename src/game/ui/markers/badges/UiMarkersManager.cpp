/*
 * Pools badges per marker type in two collections: a queue of free ones and a list of those in
 * use. GetMarker takes from the front of the queue and ReturnMarker adds to its back, so a badge's
 * stored type decides where it goes back.
 */
#include "game/ui/markers/badges/UiMarkersManager.h"

#include "platform/core/text/EnumNames.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/markers/badges/IMarkersFactory.h"
#include "game/ui/markers/badges/UiMarker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Morvik
{

CUiMarker& CUiMarkersManager::GetMarker(EMenuMarkerType type, Platform::CRectTransform& rootParent)
{
    auto& free = _freeMarkers[type];
    // Badges destroyed with a screen that outlived its owner are dropped on the way.
    while (!free.empty() && !free.front())
    {
        free.pop_front();
    }
    if (free.empty())
    {
        CUiMarker* created = _markersFactory.CreateMarker(type, rootParent);
        if (!created)
        {
            throw std::invalid_argument("no badge template for marker type " + std::string(Platform::EnumName(type)));
        }
        // The type must be set before the badge is handed out, because ReturnMarker files it by
        // MarkerType().
        created->Initialize(type);
        // A new badge passes through the queue too, so one path below serves both cases.
        free.emplace_back(*created);
    }
    CUiMarker& marker = *free.front().Get();
    free.pop_front();
    _usingMarkersMap[type].emplace_back(marker);
    marker.SetParent(rootParent, true);
    return marker;
}

void CUiMarkersManager::ReturnMarker(CUiMarker& marker)
{
    _freeMarkers[marker.MarkerType()].emplace_back(marker);
    auto& using_ = _usingMarkersMap[marker.MarkerType()];
    using_.erase(std::remove_if(using_.begin(), using_.end(), [&marker](const auto& held) { return held.Get() == &marker; }), using_.end());
}

} // namespace Morvik
