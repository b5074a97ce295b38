#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/values/entities/EntityConfigs.h"

namespace ServerData
{

/// A group of entities that registers itself in the shared registry with the group's kind.
class CBaseValueEntities
{
public:
    virtual ~CBaseValueEntities() = default;

    /// Registers the config, giving it the group's tags when it has none.
    void AddEntity(CValueEntityConfig config);
    /// The same, then adds the extra tags to the registered config.
    void AddEntity(CValueEntityConfig config, EValueEntityTags tags);

protected:
    CBaseValueEntities(CEntityConfigs& allEntityConfigs, EValueEntityTags tagsToApply)
        : _allEntityConfigs(&allEntityConfigs), _tagsToApply(tagsToApply)
    {
    }

    CEntityConfigs& AllEntityConfigs() const { return *_allEntityConfigs; }

private:
    Platform::CServiceRef<CEntityConfigs> _allEntityConfigs;
    EValueEntityTags _tagsToApply;
};

} // namespace ServerData
