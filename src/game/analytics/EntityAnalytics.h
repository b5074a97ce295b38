#pragma once

namespace Morvik
{

/// Reports the player's gains and spendings of currencies and items to analytics.
// PENDING: the events are to come with the analytics reporters.
class CEntityAnalytics final
{
};

} // namespace Morvik
