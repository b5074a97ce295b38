/*
 * Holds what the armory's card lists share: the services handed in by Inject and access to the
 * spacing and the marker row.
 */
#include "game/ui/armory/weapons/BaseWeaponViewList.h"

#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "game/ui/armory/weapons/ArmoryWeaponsMarkers.h"

namespace Morvik
{

void CBaseWeaponViewList::Inject(const CResourceConfigs& resourceConfigs, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                 const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                                 OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    // Only addresses are kept, so the services must outlive the list; until this runs the pointers
    // are null.
    ResourceConfigs = &resourceConfigs;
    Instantiator = &instantiator;
    WeaponsConfig = &weaponsConfig;
    Translation = &translation;
    EventBus = &eventBus;
    User = &user;
}

float CBaseWeaponViewList::Spacing() const
{
    // The layout group is optional, hence the fallback.
    return _horizontalLayoutGroup ? _horizontalLayoutGroup->Spacing() : DefaultSpacing;
}

CArmoryWeaponsMarkersManager& CBaseWeaponViewList::MarkersManager() const
{
    return *_markersManager;
}

} // namespace Morvik
