#pragma once

#include "data/campaign/modes/DuelConfigBase.h"
#include "game/player/campaign/IUserPlayMode.h"

#include <cstdint>
#include <vector>

namespace ServerData
{
class CPlayModesConfigBase;
}

namespace Morvik
{

class CUserGlobalVariables;
class IServerTime;

/// The player's side of duels: which map to play, whether the player is new to duels, and the stars a result gives,
/// with the first win of each UTC day counting double. Its state lives in the global variables.
class CDuel final : public IUserPlayMode
{
public:
    static constexpr std::int64_t MillisecondsPerDay = 86'400'000;

    CDuel(const ServerData::CPlayModesConfigBase& playModesConfig, CUserGlobalVariables& globalVariables, IServerTime& serverTime)
        : _playModesConfig(playModesConfig), _globalVariables(globalVariables), _serverTime(serverTime)
    {
    }

    ServerData::EPlayModeId Id() const override { return ServerData::EPlayModeId::Duel; }
    /// Copies the duel maps from the config.
    void Initialize() override;

    bool IsNewPlayer() const;
    /// The onboarding map for a new player, else a random map (the onboarding map when none is configured).
    ServerData::SDuelMap GetRandomDuelMapId() const;
    /// Whole days since 1970-01-01 UTC of the server clock.
    std::int64_t GetCurrentDayUnixTime() const;
    bool CanDoubleStars() const;
    int GetCountStars(bool isWinner) const;
    void RecordWin();

private:
    const ServerData::CPlayModesConfigBase& _playModesConfig;
    CUserGlobalVariables& _globalVariables;
    IServerTime& _serverTime;
    std::vector<ServerData::SDuelMap> _duelMaps;
};

} // namespace Morvik
