#pragma once

#include "platform/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CApplication;
}

namespace MorvikShowcase
{
class CShowcase;
}

namespace MorvikDrive
{

class CGameProbe;

/// "showcase [low|medium|high]": lays the platform's showcase over the game (once) at that quality, and answers
/// where it stands: the walker, the rows of its list on screen and the rows pressed.
Platform::CJson ShowcaseCommand(Platform::CApplication& app, std::unique_ptr<MorvikShowcase::CShowcase>& showcase,
                                const std::vector<std::string>& args);

/// "quality low|medium|high|ultra": stores the player's graphics quality as the settings screen does, which applies
/// it to the renderer at once (the game chooses Low on a software renderer); answers the level now in use.
Platform::CJson QualityCommand(CGameProbe& probe, const std::vector<std::string>& args);

} // namespace MorvikDrive
