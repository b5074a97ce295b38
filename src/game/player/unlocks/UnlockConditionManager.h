#pragma once

#include "platform/core/EnumNames.h"

namespace Morvik
{

class CUserPlayModes;
class IRemoteConfig;

/// A feature that unlocks on a condition.
// PENDING: only the ids the player core asks for are listed; the full list comes with the unlock conditions.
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

/// Level-gated unlocks: a feature unlocks when its remote unlock level is not 0 and the player's completed normal and
/// boss missions, counted over every cycle, reach it. No condition always holds.
// PENDING: the diorama's level and the unlock signals come with the unlock conditions; until then the diorama stays
// locked, and the base unlock holds from the start.
class CUnlockConditionManager final : public IUnlockConditionManager
{
public:
    CUnlockConditionManager(IRemoteConfig& remoteConfig, CUserPlayModes& playModes) : _remoteConfig(remoteConfig), _playModes(playModes) {}

    bool IsUnlocked(EUnlockConditionId id) const override;

private:
    IRemoteConfig& _remoteConfig;
    CUserPlayModes& _playModes;
};

} // namespace Morvik
