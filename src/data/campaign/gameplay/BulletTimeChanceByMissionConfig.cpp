#include "data/campaign/gameplay/BulletTimeChanceByMissionConfig.h"

namespace ServerData
{

CBulletTimeChanceByMissionConfig::CBulletTimeChanceByMissionConfig()
{
    // From passed missions: first headshot kill, last kill, headshot kill, kill.
    AddBulletTimeChance(0, 0.0f, 1.0f, 0.0f, 0.0f);
    AddBulletTimeChance(30, 0.0f, 1.0f, 0.0f, 0.05f);
    SortConfig();
}

} // namespace ServerData
