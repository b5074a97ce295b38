#pragma once

namespace Morvik
{

/// Handles the links that open the game.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CDeepLinkProcessor final
{
};

} // namespace Morvik
