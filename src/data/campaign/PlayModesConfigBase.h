#pragma once

#include "platform/core/OrderedMap.h"
#include "data/campaign/PlayModeConfig.h"

#include <memory>

namespace ServerData
{

/// The registry of play-mode configs, one per play mode.
class CPlayModesConfigBase
{
public:
    virtual ~CPlayModesConfigBase() = default;

    /// The config of a play mode; throws std::out_of_range when none was registered.
    const CPlayModeConfig& GetGameMode(EPlayModeId id) const;

    /// The config of a play mode as T, or null when it is of another class.
    template <class T>
    const T* GetGameMode(EPlayModeId id) const
    {
        return dynamic_cast<const T*>(&GetGameMode(id));
    }

    /// Creates a T and registers it under the id; a second registration of one id throws std::invalid_argument.
    template <class T>
    void RegisterGameMode(EPlayModeId id)
    {
        Register(id, std::make_unique<T>());
    }

private:
    void Register(EPlayModeId id, std::unique_ptr<CPlayModeConfig> config);

    Platform::COrderedMap<EPlayModeId, std::unique_ptr<CPlayModeConfig>> _gameModes;
};

} // namespace ServerData
