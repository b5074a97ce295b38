#pragma once

namespace Morvik
{

/// Opens the phone's own rating prompt when the game asks for it.
// PENDING: the rating prompt is to come with its own feature.
class CNativeRateUsInvoker final
{
};

} // namespace Morvik
