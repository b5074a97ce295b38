#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Platform
{
struct SUiRaycastHit;
}

namespace OrvaneEngine
{

class CEventSystem;

/// Put on a canvas whose touches obey the input locks. While it is enabled, hits on the canvas and below it pass
/// the event system's filter; while it is switched off, the canvas takes no touches at all. Canvases without one
/// are not filtered.
class CGraphicRaycaster final : public Platform::CComponent, public OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(CEventSystem& eventSystem) { _eventSystem = eventSystem; }

    /// Whether the UI keeps a hit: hits outside this canvas are not its business.
    bool Keeps(const Platform::SUiRaycastHit& hit) const;

protected:
    /// Joins the UI's hit filters for as long as the component lives.
    void Awake() override;

private:
    Platform::CRef<CEventSystem> _eventSystem;
};

} // namespace OrvaneEngine
