#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "game/shell/utils/TrayIconVisual.h"

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CLiveEventTrayIconTimer;

/// One live event's own look on the tray icon, made from the template its configuration names. Besides its art it
/// may bring a countdown of its own, drawn in its style in place of the icon's plain one, and its own place for the
/// badge.
class CLiveEventTrayIconVisual final : public CTrayIconVisual
{
public:
    CLiveEventTrayIconTimer* TimerOverride() const { return _timerOverride.Get(); }
    Platform::CRectTransform* MarkerHolderOverride() const { return _markerHolderOverride.Get(); }

private:
    Platform::COptionalRef<CLiveEventTrayIconTimer> _timerOverride;
    Platform::COptionalRef<Platform::CRectTransform> _markerHolderOverride;

    AUTHORED_FIELDS(CLiveEventTrayIconVisual, _timerOverride, _markerHolderOverride)
};

} // namespace Morvik
