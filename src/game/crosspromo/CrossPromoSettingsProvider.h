#pragma once

namespace Morvik
{

/// Reads the cross-promotion's settings from the remote configuration.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoSettingsProvider final
{
};

} // namespace Morvik
