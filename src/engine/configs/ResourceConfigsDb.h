#pragma once

#include "engine/configs/ResourceConfigsSet.h"
#include "engine/configs/SerializedConfigs.h"

#include <concepts>

namespace OrvaneEngine
{

/// The database of configurations, grouped by configuration type, from which code takes typed sets by id.
/// The game's database derives from it and builds each of its sets once.
class CResourceConfigsDb
{
public:
    virtual ~CResourceConfigsDb() = default;

    /// A new set filled with the stored configurations of type TConfig; empty when the database has none.
    template <class TSet, class TConfig>
        requires std::derived_from<TSet, IResourceConfigsSet> && std::default_initializable<TSet>
    TSet GetConfigs()
    {
        TSet set;
        set.InitDb(_configs.GetSerializedConfigs(typeid(TConfig)).Objects());
        return set;
    }

    CSerializedConfigsWrapper& Configs() { return _configs; }

protected:
    CResourceConfigsDb() = default;

private:
    CSerializedConfigsWrapper _configs;
};

} // namespace OrvaneEngine
