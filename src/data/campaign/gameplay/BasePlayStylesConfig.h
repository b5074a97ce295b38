#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// How a mission was played, judged from its statistics.
enum class EPlayStyleId : int
{
    None = 0,
    Ghost = 1,
    Pyromaniac = 2,
    HeadHunter = 3,
    DeadEye = 4,
    Ranger = 5,
    Butcher = 6,
    Predictor = 7,
    MultiKiller = 8,
    Survivor = 9,
};
ENUM_NAMES(EPlayStyleId, None, Ghost, Pyromaniac, HeadHunter, DeadEye, Ranger, Butcher, Predictor, MultiKiller, Survivor)

/// The share each play style is judged by, in the order the styles are added.
class CBasePlayStylesConfig
{
public:
    virtual ~CBasePlayStylesConfig() = default;

    /// A second share for one style throws std::invalid_argument.
    void AddPlayStylePercentage(EPlayStyleId playStyle, float share) { _shares.Add(playStyle, share); }
    const Platform::COrderedMap<EPlayStyleId, float>& PlayStylePercentageMap() const { return _shares; }

private:
    Platform::COrderedMap<EPlayStyleId, float> _shares;
};

} // namespace ServerData
