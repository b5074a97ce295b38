#pragma once

namespace Morvik
{

/// Queues the weapon offer pop-up for the main menu.
// PENDING: the schedule that brings the next weapon or bank bundle offer of the rotation after every fifth campaign
// mission from the sixteenth is to come; until then the weapon and bank bundle pop-ups open only when asked for.
class CWeaponsOfferPopUpMenuHandler final
{
};

} // namespace Morvik
