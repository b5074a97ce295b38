#pragma once

#include "engine/locale/LanguageCodes.h"

namespace Morvik
{

/// The build's debug configuration: forced language and the pop-up switch. The values here are those the game
/// ships with.
// PENDING: the forced currency and graphics quality and the promotional-video switches are to come with the build
// configs.
struct CDebugConfig
{
    /// The pop-up triggers act only while it is set, and while it is off the privacy-policy step counts as accepted;
    /// the game's pop-ups need it set.
    bool ShowPopUps = true;
    /// A language that replaces the player's at every start; None for the player's own.
    OrvaneEngine::ELanguageCode LanguageToDebug = OrvaneEngine::ELanguageCode::None;
};

} // namespace Morvik
