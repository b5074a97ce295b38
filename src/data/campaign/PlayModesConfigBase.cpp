/*
 * Stores each play mode's config under its id and hands out references to it. The registry keeps
 * ownership, so a reference must not outlive it.
 */
#include "data/campaign/PlayModesConfigBase.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

const CPlayModeConfig& CPlayModesConfigBase::GetGameMode(EPlayModeId id) const
{
    const auto* config = _gameModes.Find(id);
    if (config == nullptr)
    {
        throw std::out_of_range(Platform::Format("The play mode {0} is not registered.", Platform::EnumName(id)));
    }
    // The map holds owning pointers, hence the double dereference.
    return **config;
}

void CPlayModesConfigBase::Register(EPlayModeId id, std::unique_ptr<CPlayModeConfig> config)
{
    // The result must be checked, since a refused add would otherwise go unnoticed.
    if (!_gameModes.TryAdd(id, std::move(config)))
    {
        throw std::invalid_argument(Platform::Format("The play mode {0} is registered twice.", Platform::EnumName(id)));
    }
}

} // namespace ServerData
