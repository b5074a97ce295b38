#pragma once

#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace Platform
{
class CScene;
}

namespace ServerData
{
class CMissionVariantConfig;
}

namespace Morvik
{

class CPathGraphData;
class CPlayerPoint;
class CPointHandler;

/// The checks a mission's level content must pass, each answering its faults as readable lines (empty when sound).
/// The mission logs them as errors when it is set up, so a broken level fails loudly instead of playing oddly.
class CMissionWorldCheck final
{
public:
    /// Head height of an agent at its point, from where it must see the player.
    static constexpr float EyeHeight = 1.6f;
    /// The largest angle between an actor and any direction the player may look in.
    static constexpr float MaxLookAngle = 90.0f;

    /// Every solid collider in play stands on a named layer and carries what bullets ask of it (an impactable).
    static std::vector<std::string> CheckColliders(const std::vector<Platform::CScene*>& scenes);
    /// Every agent a script spawns starts in a spawn group with more combat points than the wave brings onto them,
    /// counting the agents of other groups that share those points, so that each can always move to a free one.
    static std::vector<std::string> CheckSpawnGroups(const ServerData::CMissionVariantConfig& variant, const CPathGraphData& graphData,
                                                     const CPointHandler& pointHandler);
    /// Every combat point the script enables sees the player's aim point over the level and lies within the look's
    /// reach from the player point.
    static std::vector<std::string> CheckCombatPoints(const ServerData::CMissionVariantConfig& variant, const CPointHandler& pointHandler,
                                                      const CPlayerPoint& playerPoint, Platform::vec3 aimPosition);
    /// Logs each line as an error.
    static void Report(const std::vector<std::string>& faults);
};

} // namespace Morvik
