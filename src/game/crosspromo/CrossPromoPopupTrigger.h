#pragma once

namespace Morvik
{

/// Opens the cross-promotion pop-up when its time comes.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoPopupTrigger final
{
};

} // namespace Morvik
