/*
 * Passes a fixed list of ids to the base class while the group is built, each with None as its
 * blocking entity, so no possession holds back its consumption.
 */
#include "data/values/entities/TagEntities.h"

#include <array>

namespace ServerData
{

CTagEntities::CTagEntities(CEntityConfigs& allEntityConfigs) : CBaseValueEntities(allEntityConfigs, EValueEntityTags::Tag)
{
    constexpr std::array entities = {
        EValueEntity::NoAds,           EValueEntity::PremiumSubscription, EValueEntity::BankBundle_Offer,
        EValueEntity::Avatar_KeyChest, EValueEntity::Avatar_KeyDrone,     EValueEntity::Avatar_BlackList,
    };
    for (auto id : entities)
    {
        AddEntity(CValueEntityConfig(id, EValueEntity::None));
    }
}

} // namespace ServerData
