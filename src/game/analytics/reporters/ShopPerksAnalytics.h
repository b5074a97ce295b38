#pragma once

namespace Morvik
{

/// Reports the store's perks to analytics.
// PENDING: the events are to come with the analytics reporters.
class CShopPerksAnalytics final
{
};

} // namespace Morvik
