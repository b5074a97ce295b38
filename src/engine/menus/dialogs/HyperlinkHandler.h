#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/EventHandlers.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Platform
{
class CUiText;
}

namespace OrvaneEngine
{

/// Opens the web address of the link tapped in the rich text of its own object.
class CHyperlinkHandler final : public Platform::CComponent, public OrvaneFramework::IConstructable, public Platform::IPointerClickHandler
{
public:
    void Construct() override;
    void OnPointerClick(Platform::SPointerEventData& data) override;

private:
    Platform::CRef<Platform::CUiText> _richText;
};

} // namespace OrvaneEngine
