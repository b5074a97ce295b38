/*
 * Builds the gain signal with no, one or several entities and searches them by id. Arguments are
 * moved into the members unchecked, so entities and particles need not match.
 */
#include "game/messages/economy/EconomySignals.h"

#include "data/values/IValueEntity.h"

#include <algorithm>

namespace Morvik
{

// Both lists start empty, so HasEntity returns false until Entities is filled.
CEntitiesGainedSignal::CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail)
    : Source(source), SourceDetail(std::move(sourceDetail))
{
}

CEntitiesGainedSignal::CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail,
                                             std::shared_ptr<ServerData::IValueEntity> entity)
    : Source(source), SourceDetail(std::move(sourceDetail)), Entities{std::move(entity)}
{
}

// Only entity goes into Entities; the reward inside particle is not added there, so HasEntity does
// not see it.
CEntitiesGainedSignal::CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail, CRewardWithVisualSource particle,
                                             std::shared_ptr<ServerData::IValueEntity> entity)
    : Source(source), SourceDetail(std::move(sourceDetail)), Entities{std::move(entity)}, EntityParticles{std::move(particle)}
{
}

CEntitiesGainedSignal::CEntitiesGainedSignal(EEntityModificationSource source, std::string sourceDetail,
                                             std::vector<CRewardWithVisualSource> entityParticles,
                                             std::vector<std::shared_ptr<ServerData::IValueEntity>> entities)
    : Source(source), SourceDetail(std::move(sourceDetail)), Entities(std::move(entities)), EntityParticles(std::move(entityParticles))
{
}

bool CEntitiesGainedSignal::HasEntity(ServerData::EValueEntity id) const
{
    // A null pointer given to a constructor is stored as an element, so each one is tested before
    // its id is read.
    return std::ranges::any_of(Entities, [id](const auto& entity) { return entity && entity->Id() == id; });
}

} // namespace Morvik
