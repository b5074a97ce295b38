#pragma once

#include "data/campaign/MissionId.h"
#include "data/campaign/PlayModeConfig.h"

#include <vector>

namespace ServerData
{

/// A level script a duel can be played on.
struct SDuelMap
{
    EMissionId MissionId = EMissionId::None;
    EMissionVariant Variant = EMissionVariant::Default;

    bool operator==(const SDuelMap&) const = default;
};

/// The duel play mode: the maps duels are played on.
class CDuelConfigBase : public CPlayModeConfig
{
public:
    EPlayModeId Id() const override { return EPlayModeId::Duel; }

    void AddDuelMap(EMissionId missionId, EMissionVariant variant) { _duelMaps.push_back({missionId, variant}); }
    const std::vector<SDuelMap>& DuelMaps() const { return _duelMaps; }

private:
    std::vector<SDuelMap> _duelMaps;
};

} // namespace ServerData
