#pragma once

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CUiMarker;
enum class EMenuMarkerType : int;

/// Hands out notification badges by type and takes them back from their owner.
class IMarkersManager
{
public:
    virtual ~IMarkersManager() = default;

    virtual CUiMarker& GetMarker(EMenuMarkerType type, Platform::CRectTransform& parent) = 0;
    virtual void ReturnMarker(CUiMarker& marker) = 0;
};

} // namespace Morvik
