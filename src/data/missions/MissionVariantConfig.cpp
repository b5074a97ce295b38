/*
 * Fills a variant's event and random-wave lists, taking ownership and handing back a reference for
 * further set-up.
 */
#include "data/missions/MissionVariantConfig.h"

namespace ServerData
{

CMissionVariantConfig::CMissionVariantConfig(EMissionVariant variantId, std::vector<EWaypointId> combatPoints,
                                             std::optional<std::vector<EWaypointId>> droneCombatPoints)
    : _variantId(variantId), _combatPoints(std::move(combatPoints)), _droneCombatPoints(std::move(droneCombatPoints))
{
}

IMissionEvent& CMissionVariantConfig::AddMissionEvent(std::unique_ptr<IMissionEvent> missionEvent)
{
    // Tested before the move below empties the pointer; a single rescue event marks the whole
    // variant for good.
    if (dynamic_cast<const CHostageRescueEvent*>(missionEvent.get()) != nullptr)
    {
        _isHostageMission = true;
    }
    // The reference is to the heap object, so it stays valid when the vector grows. The event must
    // not be null.
    return *_missionEvents.emplace_back(std::move(missionEvent));
}

CMissionWave& CMissionVariantConfig::AddRandomSpawn(std::unique_ptr<CMissionWave> wave)
{
    return *_randomSpawns.emplace_back(std::move(wave));
}

} // namespace ServerData
