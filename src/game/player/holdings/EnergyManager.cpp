#include "game/player/holdings/EnergyManager.h"

#include "engine/math/Math.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/shell/remoteconfig/RemoteConfig.h"

namespace Morvik
{

int CEnergyManager::GetMaxCount() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::MaxEnergy).IntValue;
}

int CEnergyManager::GetRefreshTimeInSeconds() const
{
    const float reduction = _sideJob.GetEnergyRegenTimeReduction();
    const float seconds = static_cast<float>(_remoteConfig.GetValue(ERemoteConfigKey::EnergyRefreshSeconds).IntValue);
    const float factor = 1.0f - reduction;
    return OrvaneEngine::CMath::RoundToInt(factor * seconds);
}

} // namespace Morvik
