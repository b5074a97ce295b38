#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/BaseMenuActivator.h"

namespace Platform
{
class CCanvas;
}

namespace OrvaneEngine
{

class CGraphicRaycaster;

/// Shows a menu by switching its canvas on, and its touches by switching its raycaster on; both start off, so every
/// menu starts invisible and untouchable without its tree going to sleep.
class CCanvasMenuActivator final : public CBaseMenuActivator, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void SetActive(bool state) override;

private:
    Platform::CRef<Platform::CCanvas> _canvas;
    Platform::CRef<CGraphicRaycaster> _rayCaster;
};

} // namespace OrvaneEngine
