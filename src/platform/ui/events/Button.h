#pragma once

#include "platform/core/lifetime/Signal.h"
#include "platform/ui/events/Selectable.h"

namespace Platform
{

/// A control that is clicked: a press and a release on it with no drag between, while it is interactable.
class CButton : public CSelectable, public IPointerClickHandler
{
public:
    void OnPointerClick(SPointerEventData& data) override;

    CSignal<> Clicked;
};

} // namespace Platform
