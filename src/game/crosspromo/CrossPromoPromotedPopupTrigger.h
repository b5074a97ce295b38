#pragma once

namespace Morvik
{

/// Opens the pop-up of the promoted game when its time comes.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoPromotedPopupTrigger final
{
};

} // namespace Morvik
