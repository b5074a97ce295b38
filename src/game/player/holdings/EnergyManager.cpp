/*
 * Computes the energy cap by adding a constant to one configured value, and the refresh interval
 * by scaling another.
 */
#include "game/player/holdings/EnergyManager.h"

#include "engine/math/Math.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/sidejob/UserSideJob.h"

namespace Morvik
{

int CEnergyManager::GetMaxCount() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::MaxEnergy).IntValue + ExtraEnergyRoom;
}

int CEnergyManager::GetRefreshTimeInSeconds() const
{
    const float reduction = _sideJob.GetEnergyRegenTimeReduction();
    const float seconds = static_cast<float>(_remoteConfig.GetValue(ERemoteConfigKey::EnergyRefreshSeconds).IntValue);
    // A reduction of 0.25 with 1800 configured seconds gives 0.75 x 1800 = 1350.
    const float factor = 1.0f - reduction;
    return OrvaneEngine::CMath::RoundToInt(factor * seconds);
}

} // namespace Morvik
