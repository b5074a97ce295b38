#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{

class CMenuUnderlay;
class CSimpleEnginePool;
class ICtsProvider;
class IMenu;
class IMenuManager;

namespace OrvaneFramework
{
class COrvaneInstantiator;
}

/// Dims the screen under the topmost dimmed menu with a pooled layer put just below the menu in its parent.
/// When a dimmed menu opens over another, or the top one closes, the layers cross-fade so that the screen never
/// gets darker than one layer.
class CAlphaMenuUnderlay final : public Platform::CComponent, public OrvaneFramework::IInitializable
{
public:
    CAlphaMenuUnderlay();
    ~CAlphaMenuUnderlay() override;

    void Inject(IMenuManager& menuManager, ICtsProvider& ctsProvider, OrvaneFramework::COrvaneInstantiator& orvaneInstantiator);
    /// Puts the template to sleep and starts following the menus.
    void Initialize() override;

    /// The layer under the topmost dimmed menu, if any.
    CMenuUnderlay* ActiveUnderlay() const { return _activeUnderlay.Get(); }

private:
    void OnMenuOpenStart(IMenu* menu);
    void OnMenuCloseStart(IMenu* menu);
    bool IsTopmostDimmedMenu(const IMenu& menu) const;
    CMenuUnderlay& NewLayerFor(IMenu& menu);
    void ReturnLayer(CMenuUnderlay& layer);
    Platform::CTask<> ShowUnderlay(Platform::CRef<IMenu> menu, Platform::CCancellationToken token);
    Platform::CTask<> ShowLayer(Platform::CRef<CMenuUnderlay> layer, Platform::CCancellationToken token);
    Platform::CTask<> BlendOutStandard(Platform::CRef<CMenuUnderlay> layer, Platform::CCancellationToken token);

    Platform::CRef<CMenuUnderlay> _underlayTemplate;
    std::unique_ptr<CSimpleEnginePool> _underlayPool;
    Platform::CServiceRef<IMenuManager> _menuManager;
    Platform::CServiceRef<ICtsProvider> _ctsProvider;
    Platform::CRef<CMenuUnderlay> _activeUnderlay;

    AUTHORED_FIELDS(CAlphaMenuUnderlay, _underlayTemplate)
};

} // namespace OrvaneEngine
