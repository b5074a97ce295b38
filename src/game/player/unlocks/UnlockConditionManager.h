#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <functional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IRemoteConfig;
enum class ERemoteConfigKey : std::int32_t;

/// A feature that unlocks on a condition.
enum class EUnlockConditionId : int
{
    None = 0,
    BaseUnlock = 1,
    LeagueUnlock = 2,
    DuelUnlock = 3,
    PerkUnlock = 4,
    SkipBulletTimeUnlock = 5,
    MethodsUnlock = 6,
    SideJobUnlock = 7,
    DioramaUnlock = 8,
    ShopPerkUnlock = 9,
};
ENUM_NAMES(EUnlockConditionId, None, BaseUnlock, LeagueUnlock, DuelUnlock, PerkUnlock, SkipBulletTimeUnlock, MethodsUnlock, SideJobUnlock,
           DioramaUnlock, ShopPerkUnlock)

/// Whether a feature is unlocked for the player.
class IUnlockConditionManager
{
public:
    virtual ~IUnlockConditionManager() = default;

    virtual bool IsUnlocked(EUnlockConditionId id) const = 0;
};

/// Answers every unlock condition afresh: a feature unlocks when its remote unlock level is not 0 and the player's
/// completed normal and boss missions, counted over every cycle, reach it. Nothing is cached, so a remote value that
/// arrives later, or a mission completed a moment ago, counts at the next question.
class CUnlockConditionManager final : public IUnlockConditionManager
{
public:
    CUnlockConditionManager(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    CUnlockConditionManager(const CUnlockConditionManager&) = delete;
    CUnlockConditionManager& operator=(const CUnlockConditionManager&) = delete;

    /// False, with an error in the log, for a condition without a test.
    bool IsUnlocked(EUnlockConditionId id) const override;

private:
    static bool ReturnTrue() { return true; }
    static bool IsBaseUnlocked() { return false; }
    bool IsLeagueUnlocked() const;
    bool IsDuelUnlocked() const;
    bool IsPerksUnlocked() const;
    bool IsSkipBulletTimeUnlock() const;
    bool IsMethodsUnlocked() const;
    bool IsSideJobUnlocked() const;
    bool IsDioramaUnlocked() const;
    bool IsShopPerksUnlocked() const;
    /// The remote level is not 0 and the played missions reach it.
    bool IsLevelReached(ERemoteConfigKey key) const;
    int GetCountPlayedMissions(bool includeBossMissions) const;

    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::COrderedMap<EUnlockConditionId, std::function<bool()>> _conditions;
};

} // namespace Morvik
