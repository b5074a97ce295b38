#pragma once

namespace Morvik
{

/// Answers the store's questions about the player's offers.
// PENDING: it is to come with the store purchases; the offers answer for now.
class CUserOfferProvider final
{
};

} // namespace Morvik
