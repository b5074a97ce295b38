#pragma once

#include <memory>

namespace Morvik
{

class IGameModeData;

/// Whether a mode of a mode-switch signal is a mission: the gun, the cameras and the kill camera set themselves up and
/// tear themselves down only for those.
bool IsGamePlayMode(const std::shared_ptr<IGameModeData>& mode);

} // namespace Morvik
