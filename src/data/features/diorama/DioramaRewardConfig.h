#pragma once

#include "platform/core/text/EnumNames.h"
#include "data/features/perks/PerkId.h"

#include <memory>

namespace ServerData
{

class CConsumableValueEntity;

enum class EDioramaRewardType : int
{
    None = 0,
    Currency = 1,
    Perk = 2,
};
ENUM_NAMES(EDioramaRewardType, None, Currency, Perk)

/// What one reward slot of a town pays: currency, or a perk with currency for players who have no perks yet.
class CDioramaRewardConfig
{
public:
    /// Throws std::invalid_argument without a currency.
    static CDioramaRewardConfig Currency(std::shared_ptr<CConsumableValueEntity> reward);
    /// Throws std::invalid_argument for no perk or no fallback currency.
    static CDioramaRewardConfig Perk(EPerkId targetPerk, std::shared_ptr<CConsumableValueEntity> fallbackReward);

    EDioramaRewardType Type() const { return _type; }
    EPerkId TargetPerk() const { return _targetPerk; }
    /// The currency of a currency reward; throws std::logic_error for a perk reward.
    const std::shared_ptr<CConsumableValueEntity>& GetReward() const;
    /// The fallback of a perk reward; throws std::logic_error for a currency reward.
    const std::shared_ptr<CConsumableValueEntity>& GetFallbackReward() const;

private:
    CDioramaRewardConfig(EDioramaRewardType type, EPerkId targetPerk, std::shared_ptr<CConsumableValueEntity> reward,
                         std::shared_ptr<CConsumableValueEntity> fallbackReward);

    EDioramaRewardType _type;
    EPerkId _targetPerk;
    std::shared_ptr<CConsumableValueEntity> _reward;
    std::shared_ptr<CConsumableValueEntity> _fallbackReward;
};

} // namespace ServerData
