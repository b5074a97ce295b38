#pragma once

namespace Morvik
{

/// Answers the store's questions about what the player has bought before.
// PENDING: it is to come with the store purchases; the player's purchases answer for now.
class CUserPurchasesProvider final
{
};

} // namespace Morvik
