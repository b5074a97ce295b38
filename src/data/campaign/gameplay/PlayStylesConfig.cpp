#include "data/campaign/gameplay/PlayStylesConfig.h"

namespace ServerData
{

CPlayStylesConfig::CPlayStylesConfig()
{
    using enum EPlayStyleId;
    // Most styles need at least max(1, RoundToInt(share x enemies)) of their kind of hit; Ghost needs fewer alerted
    // enemies than that, DeadEye hits per shot above the share, Survivor health below share x 150.
    AddPlayStylePercentage(Ghost, 0.35f);
    AddPlayStylePercentage(Pyromaniac, 0.17f);
    AddPlayStylePercentage(HeadHunter, 0.45f);
    AddPlayStylePercentage(DeadEye, 0.8f);
    AddPlayStylePercentage(Ranger, 0.27f);
    AddPlayStylePercentage(Butcher, 0.08f);
    AddPlayStylePercentage(Predictor, 0.15f);
    AddPlayStylePercentage(MultiKiller, 0.01f);
    AddPlayStylePercentage(Survivor, 0.3f);
}

} // namespace ServerData
