/*
 * Answers unlock questions from a table, filled once in the constructor, that pairs a condition id
 * with a test. IsUnlocked finds the test and runs it; the level-based ones end in IsLevelReached,
 * which weighs a remote config number against a mission count fetched over the event bus. The
 * lambdas in the table hold this, so the object has to stay where it was built.
 */
#include "game/player/unlocks/UnlockConditionManager.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/UserRequests.h"

namespace Morvik
{

CUnlockConditionManager::CUnlockConditionManager(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
    : _remoteConfig(remoteConfig), _eventBus(eventBus)
{
    // None and BaseUnlock are static functions that ignore the player's progress: the first
    // answers true, the second false.
    _conditions.Insert(EUnlockConditionId::None, &CUnlockConditionManager::ReturnTrue);
    _conditions.Insert(EUnlockConditionId::BaseUnlock, &CUnlockConditionManager::IsBaseUnlocked);
    _conditions.Insert(EUnlockConditionId::LeagueUnlock, [this] { return IsLeagueUnlocked(); });
    _conditions.Insert(EUnlockConditionId::DuelUnlock, [this] { return IsDuelUnlocked(); });
    _conditions.Insert(EUnlockConditionId::PerkUnlock, [this] { return IsPerksUnlocked(); });
    _conditions.Insert(EUnlockConditionId::SkipBulletTimeUnlock, [this] { return IsSkipBulletTimeUnlock(); });
    _conditions.Insert(EUnlockConditionId::MethodsUnlock, [this] { return IsMethodsUnlocked(); });
    _conditions.Insert(EUnlockConditionId::SideJobUnlock, [this] { return IsSideJobUnlocked(); });
    _conditions.Insert(EUnlockConditionId::DioramaUnlock, [this] { return IsDioramaUnlocked(); });
    _conditions.Insert(EUnlockConditionId::ShopPerkUnlock, [this] { return IsShopPerksUnlocked(); });
}

bool CUnlockConditionManager::IsUnlocked(EUnlockConditionId id) const
{
    if (const auto* condition = _conditions.Find(id))
    {
        return (*condition)();
    }
    Platform::LogError("Lock condition id: {} not found", Platform::EnumName(id));
    return false;
}

bool CUnlockConditionManager::IsLeagueUnlocked() const
{
    return IsLevelReached(ERemoteConfigKey::LeagueUnlockLevel);
}

bool CUnlockConditionManager::IsDuelUnlocked() const
{
    // Both levels must be reached. With a league level of 5 and a duel level of 3, four missions
    // still leave the duel locked, and a league level of 0 locks the duel too.
    return IsLeagueUnlocked() && IsLevelReached(ERemoteConfigKey::DuelUnlockLevel);
}

bool CUnlockConditionManager::IsPerksUnlocked() const
{
    return IsLevelReached(ERemoteConfigKey::PerksUnlockLevel);
}

bool CUnlockConditionManager::IsSkipBulletTimeUnlock() const
{
    return IsLevelReached(ERemoteConfigKey::SkipBulletTimeUnlockLevel);
}

bool CUnlockConditionManager::IsMethodsUnlocked() const
{
    return IsLevelReached(ERemoteConfigKey::PlaystyleMethodsUnlockLevel);
}

bool CUnlockConditionManager::IsSideJobUnlocked() const
{
    return IsLevelReached(ERemoteConfigKey::SideJobUnlockLevel);
}

bool CUnlockConditionManager::IsDioramaUnlocked() const
{
    return IsLevelReached(ERemoteConfigKey::DioramaUnlockLevel);
}

bool CUnlockConditionManager::IsShopPerksUnlocked() const
{
    return IsLevelReached(ERemoteConfigKey::ShopPerksUnlockLevel);
}

bool CUnlockConditionManager::IsLevelReached(ERemoteConfigKey key) const
{
    const int level = _remoteConfig.GetValue(key).IntValue;
    // The zero test comes first: without it, 0 >= 0 would unlock a switched-off feature for a new
    // player. It also spares the bus request. With a level of 5, four missions fail and five pass.
    return level != 0 && GetCountPlayedMissions(true) >= level;
}

int CUnlockConditionManager::GetCountPlayedMissions(bool includeBossMissions) const
{
    const auto response = _eventBus.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(includeBossMissions));
    // An empty response counts as no missions played, so a feature with a positive level stays
    // locked.
    return response ? response->CompletedNormalMissions : 0;
}

} // namespace Morvik
