/*
 * Builds badges on demand from the template recorded for their type. Construct has to run before
 * CreateMarker, which finds nothing in an empty map and returns null.
 */
#include "game/ui/markers/badges/MarkersFactory.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

namespace Morvik
{

REGISTER_COMPONENT(CMarkersFactory);

void CMarkersFactory::Construct()
{
    _markersDataMap.Clear();
    for (const auto& record : _markersData)
    {
        // Insert only when the type is new, so a later record for the same type changes nothing.
        if (!_markersDataMap.Find(record.Type()))
        {
            // The map points into _markersData, so that vector must not grow or shrink after this.
            _markersDataMap.Insert(record.Type(), &record);
        }
    }
}

CUiMarker* CMarkersFactory::CreateMarker(EMenuMarkerType type, Platform::CRectTransform& rootParent)
{
    const auto* const* record = _markersDataMap.Find(type);
    if (!record)
    {
        return nullptr;
    }
    return &_orvaneInstantiator->Instantiate<CUiMarker>((*record)->Template(), &rootParent.Object(), OrvaneEngine::EBundleCacheType::None);
}

std::vector<const OrvaneEngine::IBundleLink*> CMarkersFactory::GetBundleLinks() const
{
    std::vector<const OrvaneEngine::IBundleLink*> links;
    for (const auto& record : _markersData)
    {
        // Lists every record, even a repeated type that the map passed over.
        links.push_back(&record.Template());
    }
    return links;
}

} // namespace Morvik
