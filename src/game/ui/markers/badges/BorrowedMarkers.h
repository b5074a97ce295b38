#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"

#include <functional>
#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CUiMarker;
class IMarkersManager;
enum class EMenuMarkerInfoType : int;
enum class EMenuMarkerType : int;

/// The badges that a HUD or a menu borrowed from the markers manager: they follow their owner's visibility and go
/// back to the manager when it goes. Badges destroyed meanwhile are passed over.
class CBorrowedMarkers
{
public:
    /// Without a manager (a scene with no badges) nothing is ever borrowed.
    void SetManager(IMarkersManager* manager) { _manager = manager; }

    /// A badge of that type under the parent, counted by the function.
    CUiMarker& Borrow(std::function<int()> getCount, EMenuMarkerType type, Platform::CRectTransform& parent, EMenuMarkerInfoType infoType);
    void SetActive(bool active);
    void Refresh();
    void ReturnAll();

private:
    Platform::CServiceRef<IMarkersManager> _manager;
    std::vector<Platform::CRef<CUiMarker>> _markers;
};

} // namespace Morvik
