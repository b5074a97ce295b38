#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "game/ui/markers/badges/IMarkersManager.h"

#include <deque>
#include <vector>

namespace Morvik
{

class IMarkersFactory;

/// The pool of badges by kind: hands out a free one (the oldest returned first) or has a new one made, and takes
/// them back for reuse. A returned badge keeps its last look until it is handed out and set up again.
class CUiMarkersManager final : public IMarkersManager
{
public:
    explicit CUiMarkersManager(IMarkersFactory& markersFactory) : _markersFactory(markersFactory) {}

    /// Throws std::invalid_argument for a kind that has no template.
    CUiMarker& GetMarker(EMenuMarkerType type, Platform::CRectTransform& rootParent) override;
    void ReturnMarker(CUiMarker& marker) override;

private:
    Platform::COrderedMap<EMenuMarkerType, std::vector<Platform::CRef<CUiMarker>>> _usingMarkersMap;
    Platform::COrderedMap<EMenuMarkerType, std::deque<Platform::CRef<CUiMarker>>> _freeMarkers;
    IMarkersFactory& _markersFactory;
};

} // namespace Morvik
