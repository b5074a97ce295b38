#pragma once

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CUiMarker;
enum class EMenuMarkerType : int;

/// Makes new badges of a type.
class IMarkersFactory
{
public:
    virtual ~IMarkersFactory() = default;

    /// Null for a type without a template.
    virtual CUiMarker* CreateMarker(EMenuMarkerType type, Platform::CRectTransform& rootParent) = 0;
};

} // namespace Morvik
