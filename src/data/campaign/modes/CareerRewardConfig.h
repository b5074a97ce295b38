#pragma once

#include "platform/core/text/EnumNames.h"
#include "data/features/perks/PerkId.h"
#include "data/values/IValueEntity.h"

#include <memory>
#include <vector>

namespace ServerData
{

enum class ECareerRewardType : int
{
    None = 0,
    Briefcase = 1,
    TopSecretFile = 2,
};
ENUM_NAMES(ECareerRewardType, None, Briefcase, TopSecretFile)

/// A lasting boost a top-secret file gives: a share of reload time or energy refresh time, rounds per magazine,
/// seconds of one perk, or stars per boss mission.
enum class ECareerBoostId : int
{
    None = 0,
    ReloadSpeed = 1,
    MagazineSize = 2,
    PerkDuration = 3,
    EnergyRegen = 4,
    BossMissionStar = 5,
};
ENUM_NAMES(ECareerBoostId, None, ReloadSpeed, MagazineSize, PerkDuration, EnergyRegen, BossMissionStar)

/// One rung of the side-job career: a briefcase of value entities or a top-secret file with a lasting boost, reached
/// with XpCost more career experience than the rung before.
class CCareerRewardConfig final
{
public:
    using CRewards = std::vector<std::shared_ptr<IValueEntity>>;

    CCareerRewardConfig(CRewards rewards, ECareerRewardType type, ECareerBoostId boostId, EPerkId targetPerk, float boostValue, int xpCost);

    static CCareerRewardConfig Briefcase(int xpCost, CRewards rewards);
    static CCareerRewardConfig TopSecretFile(int xpCost, ECareerBoostId boostId, float boostValue, EPerkId targetPerk);

    ECareerRewardType Type() const { return _type; }
    ECareerBoostId BoostId() const { return _boostId; }
    EPerkId TargetPerk() const { return _targetPerk; }
    float BoostValue() const { return _boostValue; }
    int XpCost() const { return _xpCost; }
    const CRewards& Rewards() const { return _rewards; }
    /// A new list with the same entities, for a caller that changes the list.
    CRewards GetRewardsCopy() const { return _rewards; }

private:
    CRewards _rewards;
    ECareerRewardType _type;
    ECareerBoostId _boostId;
    EPerkId _targetPerk;
    float _boostValue;
    int _xpCost;
};

} // namespace ServerData
