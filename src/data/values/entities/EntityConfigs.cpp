/*
 * Keeps one config per entity id and answers lookups by id or by tags. A blocking entity is stored
 * as a plain id and looked up when ValidateConfigs runs, so it may be registered after the entity
 * it blocks. References and pointers handed out lead into the registry itself and must not outlive
 * it.
 */
#include "data/values/entities/EntityConfigs.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

void CEntityConfigs::AddEntity(CValueEntityConfig config)
{
    // Read before the call: argument evaluation order is not fixed, so config.Id() inside the call
    // could run after the move.
    const auto id = config.Id();
    _configs.Add(id, std::move(config));
}

const CValueEntityConfig& CEntityConfigs::Get(EValueEntity id) const
{
    if (const auto* config = _configs.Find(id))
    {
        return *config;
    }
    throw std::runtime_error(Platform::Format("Entity with id {0} not found.", Platform::EnumName(id)));
}

CValueEntityConfig& CEntityConfigs::Get(EValueEntity id)
{
    return const_cast<CValueEntityConfig&>(std::as_const(*this).Get(id));
}

const CValueEntityConfig* CEntityConfigs::GetOrDefault(EValueEntity id) const
{
    return _configs.Find(id);
}

std::vector<const CValueEntityConfig*> CEntityConfigs::GetAll(EValueEntityTags tags) const
{
    std::vector<const CValueEntityConfig*> configs;
    for (const auto& [id, config] : _configs)
    {
        // Wanting Currency | Expirable (3) leaves out a config tagged only Currency, since 1 & 3
        // is 1 and not 3.
        if (HasAllTags(config.Tags(), tags))
        {
            configs.push_back(&config);
        }
    }
    return configs;
}

void CEntityConfigs::ValidateConfigs() const
{
    ValidateIfBlockingEntityCannotExpire();
}

void CEntityConfigs::ValidateIfBlockingEntityCannotExpire() const
{
    for (const auto& [id, config] : _configs)
    {
        if (config.ConsumptionBlockingEntity() == EValueEntity::None)
        {
            continue;
        }
        // A blocker that is not registered gives null here and passes the check.
        const auto* blocking = GetOrDefault(config.ConsumptionBlockingEntity());
        if (blocking && HasAllTags(blocking->Tags(), EValueEntityTags::Expirable))
        {
            throw std::runtime_error(Platform::Format("Entity {0} is blocking entity and blocking entity {1} is expirable.",
                                                      Platform::EnumName(id), Platform::EnumName(blocking->Id())));
        }
    }
}

} // namespace ServerData
