#pragma once

namespace Morvik
{

/// Reports the cross-promotion's steps to analytics.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoAnalytics final
{
};

} // namespace Morvik
