#pragma once

namespace Morvik
{

/// Answers the game's requests for the phone's rating prompt.
// PENDING: the rating prompt is to come with its own feature.
class CNativeRateUsHandler final
{
};

} // namespace Morvik
