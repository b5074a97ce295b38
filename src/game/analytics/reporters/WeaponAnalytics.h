#pragma once

namespace Morvik
{

/// Reports the weapons bought and upgraded to analytics.
// PENDING: the events are to come with the analytics reporters.
class CWeaponAnalytics final
{
};

} // namespace Morvik
