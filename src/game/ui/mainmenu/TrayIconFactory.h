#pragma once

namespace Morvik
{

/// Makes the main menu's tray icons of offers and events.
// PENDING: the tray icons are to come with the main menu's tray.
class CTrayIconFactory final
{
};

} // namespace Morvik
