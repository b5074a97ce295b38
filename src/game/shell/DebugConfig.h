#pragma once

#include "engine/locale/LanguageCodes.h"

namespace Morvik
{

/// The build's debug configuration: development switches; shipping builds leave them off.
// PENDING: the pop-up, cheat and logging switches are to come with the build configs.
struct CDebugConfig
{
    /// A language that replaces the player's at every start; None for the player's own.
    OrvaneEngine::ELanguageCode LanguageToDebug = OrvaneEngine::ELanguageCode::None;
};

} // namespace Morvik
