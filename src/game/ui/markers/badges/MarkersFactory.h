/*
 * Declares a badge factory whose authored list of type and template pairs feeds a lookup by type.
 * The list owns the records, while the lookup and the bundle links handed out merely point into
 * it. An instantiator must be injected before the first badge is made, and the lookup built by
 * Construct.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/markers/badges/IMarkersFactory.h"
#include "game/ui/markers/badges/UiMarker.h"

#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

/// Which template a kind of badge is made from.
class CMarkerPrefabData
{
public:
    CMarkerPrefabData() = default;
    // Takes the link by value and moves it in, so a temporary link is not copied.
    CMarkerPrefabData(EMenuMarkerType type, OrvaneEngine::CBundleLink templateLink) : _type(type), _template(std::move(templateLink)) {}

    EMenuMarkerType Type() const { return _type; }
    const OrvaneEngine::CBundleLink& Template() const { return _template; }

private:
    EMenuMarkerType _type = EMenuMarkerType::None;
    OrvaneEngine::CBundleLink _template;

    AUTHORED_FIELDS(CMarkerPrefabData, _type, _template)
};

/// Makes badges from their templates in the content bundles; the first template listed for a kind is the one used.
class CMarkersFactory final : public Platform::CComponent,
                              public IMarkersFactory,
                              public OrvaneEngine::IIHaveBundleLinks,
                              public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator) { _orvaneInstantiator = &instantiator; }
    // Can run again without harm to the lookup, because it empties the map before filling it.
    void Construct() override;

    CUiMarker* CreateMarker(EMenuMarkerType type, Platform::CRectTransform& rootParent) override;
    // The pointers lead into _markersData and hold only as long as its records stay in place.
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override;

private:
    std::vector<CMarkerPrefabData> _markersData;

    // Holds one entry for each type, which may be fewer than the records in _markersData.
    Platform::COrderedMap<EMenuMarkerType, const CMarkerPrefabData*> _markersDataMap;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _orvaneInstantiator;

    AUTHORED_FIELDS(CMarkersFactory, _markersData)
};

} // namespace Morvik
