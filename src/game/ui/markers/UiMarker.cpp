/*
 * Shows its object only while it is switched on and its last count is above zero.
 */
#include "game/ui/markers/UiMarker.h"
#include "platform/content/Template.h"

#include "platform/scene/Object.h"

namespace Morvik
{

void CUiMarker::Setup(std::function<int()> getCount, EMenuMarkerInfoType infoType)
{
    _getCount = std::move(getCount);
    _infoType = infoType;
    Refresh();
}

void CUiMarker::Refresh()
{
    _count = _getCount ? _getCount() : 0;
    Apply();
}

void CUiMarker::SetActive(bool active)
{
    // The stored count is used again; only Refresh asks for a new one.
    _active = active;
    Apply();
}

void CUiMarker::Apply()
{
    Object().SetActive(_active && _count > 0);
}

REGISTER_COMPONENT(CUiMarker);

} // namespace Morvik
