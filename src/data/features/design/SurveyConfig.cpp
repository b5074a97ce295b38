/*
 * Creates the survey payout on request, so the class holds no state.
 */
#include "data/features/design/SurveyConfig.h"

#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

std::shared_ptr<IValueEntity> CSurveyConfig::Reward() const
{
    return CConsumableValueEntity::Energy(5);
}

} // namespace ServerData
