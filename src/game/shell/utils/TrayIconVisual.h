#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// The base of a live-event tray icon's visual: the tray icon loads its template from a content bundle and makes a
/// copy; each event's visual derives from it.
class CTrayIconVisual : public Platform::CComponent
{
};

} // namespace Morvik
