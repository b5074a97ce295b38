#pragma once

namespace Morvik
{

/// Queues the cross-promotion dialogs for the main menu.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoDialogScheduler final
{
};

} // namespace Morvik
