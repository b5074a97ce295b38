/*
 * Works out duel maps and star rewards from three sources: the maps copied at initialization, the
 * play count and last win day in the global variables, and the server clock. A play count of 0
 * makes the player new, which changes both the map and the stars.
 */
#include "game/player/campaign/Duel.h"

#include "platform/core/RandomSource.h"
#include "engine/time/UnixTime.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/campaign/modes/DuelConfig.h"
#include "game/clock/ServerTime.h"
#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

using namespace ServerData;

void CDuel::Initialize()
{
    const auto* config = _playModesConfig.GetGameMode<CDuelConfigBase>(EPlayModeId::Duel);
    _duelMaps = config ? config->DuelMaps() : std::vector<SDuelMap>{};
}

bool CDuel::IsNewPlayer() const
{
    return _globalVariables.GetOrCreate(EGlobalVariable::DuelPlayCount).IntValue() == 0;
}

SDuelMap CDuel::GetRandomDuelMapId() const
{
    if (IsNewPlayer() || _duelMaps.empty())
    {
        return CDuelConfig::FirstDuelMap;
    }
    const int index = Platform::CRandomSource::Global().Next(0, static_cast<int>(_duelMaps.size()));
    return _duelMaps[static_cast<std::size_t>(index)];
}

std::int64_t CDuel::GetCurrentDayUnixTime() const
{
    return OrvaneEngine::CUnixTime::GetDay(_serverTime.GetTimestampInMs(), 0);
}

bool CDuel::CanDoubleStars() const
{
    // Without a server time the current day is unknown, so no win is doubled.
    if (!_serverTime.IsInitialized())
    {
        return false;
    }
    // Both sides are day numbers: a last win on day 100 blocks doubling for the rest of day 100
    // and allows it from day 101.
    return !IsNewPlayer() && _globalVariables.GetOrCreate(EGlobalVariable::DuelLastWinDayTimeUnix).LongValue() < GetCurrentDayUnixTime();
}

int CDuel::GetCountStars(bool isWinner) const
{
    if (isWinner)
    {
        return CanDoubleStars() ? 2 * CDuelConfig::StarsForWin : CDuelConfig::StarsForWin;
    }
    // A new player gets the win's stars even for a loss, and a new player's win is not doubled.
    return IsNewPlayer() ? CDuelConfig::StarsForWin : 0;
}

void CDuel::RecordWin()
{
    // Ends doubling for the current day, so the stars of a win have to be counted before it is
    // recorded.
    _globalVariables.SetVariable(EGlobalVariable::DuelLastWinDayTimeUnix, GetCurrentDayUnixTime());
}

} // namespace Morvik
