#pragma once

namespace Morvik
{

/// Passes the attribution service's deep links to the link processor.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CSingularDeepLinkAdapter final
{
};

} // namespace Morvik
