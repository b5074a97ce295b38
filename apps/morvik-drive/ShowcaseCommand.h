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

/// "showcase [low|medium|high]": lays the platform's showcase over the game (once) at that quality, and answers
/// where it stands: the walker, the rows of its list on screen and the rows pressed.
Platform::CJson ShowcaseCommand(Platform::CApplication& app, std::unique_ptr<MorvikShowcase::CShowcase>& showcase,
                                const std::vector<std::string>& args);

} // namespace MorvikDrive
