#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// The root of a tray icon's look that a template brings in: a feature's icon in the map's tray loads the template
/// that its configuration names and makes a copy of it inside itself, so each event or offer can wear art of its own
/// without the icon knowing it. What a look may bring besides its pictures is for the kinds that derive from this.
class CTrayIconVisual : public Platform::CComponent
{
};

} // namespace Morvik
