#include "game/player/inflation/SoftCurrencyInflationHandler.h"

#include "data/values/ConsumableValueEntity.h"
#include "platform/core/Errors.h"
#include "platform/math/Math.h"

namespace Morvik
{

float CSoftCurrencyInflationHandler::GetChapterMultiplayer(int) const
{
    return 1.0f;
}

std::shared_ptr<ServerData::IValueEntity>
CSoftCurrencyInflationHandler::GetModifiedReward(const std::shared_ptr<ServerData::IValueEntity>& entity, int chapterTier) const
{
    if (!entity || entity->Id() != ServerData::EValueEntity::SoftCurrency)
    {
        return entity;
    }
    const auto& softCurrency = Platform::Cast<const ServerData::CConsumableValueEntity>(*entity);
    const float scaled = static_cast<float>(softCurrency.Count()) * GetChapterMultiplayer(chapterTier);
    return ServerData::CConsumableValueEntity::SoftCurrency(Platform::CheckedCast<int>(scaled));
}

} // namespace Morvik
