#pragma once

namespace Morvik
{

/// Queues the weapon offer pop-up for the main menu.
// PENDING: the weapon offer pop-up is to come with the store pop-ups.
class CWeaponsOfferPopUpMenuHandler final
{
};

} // namespace Morvik
