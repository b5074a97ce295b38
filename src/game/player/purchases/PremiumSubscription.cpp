#include "game/player/purchases/PremiumSubscription.h"

#include "platform/math/Math.h"
#include "data/values/TagValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

namespace Morvik
{

bool CPremiumSubscription::IsHeldBy(CUserOwnedValueEntities& holdings)
{
    return holdings.HaveEntity(*ServerData::CTagValueEntity::PremiumSubscription());
}

int CPremiumSubscription::BonusCash(int levelReward, bool held)
{
    if (!held)
    {
        return 0;
    }
    return Platform::CheckedCast<int>(static_cast<float>(levelReward) * static_cast<float>(BonusCashPercent) / 100.0f);
}

} // namespace Morvik
