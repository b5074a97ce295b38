#include "engine/menus/underlays/AlphaMenuUnderlay.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/underlays/MenuUnderlay.h"
#include "engine/pools/SimpleEnginePool.h"

namespace OrvaneEngine
{

using namespace Platform;

CAlphaMenuUnderlay::CAlphaMenuUnderlay() = default;

CAlphaMenuUnderlay::~CAlphaMenuUnderlay() = default;

void CAlphaMenuUnderlay::Inject(IMenuManager& menuManager, ICtsProvider& ctsProvider,
                                OrvaneFramework::COrvaneInstantiator& orvaneInstantiator)
{
    _menuManager = &menuManager;
    _ctsProvider = &ctsProvider;
    _underlayPool = CSimpleEnginePool::Create(orvaneInstantiator, _underlayTemplate.Get());
}

void CAlphaMenuUnderlay::Initialize()
{
    _underlayTemplate->Object().SetActive(false);
    _menuManager->MenuOpenStart().Subscribe(*this, [this](IMenu* menu) { OnMenuOpenStart(menu); });
    _menuManager->MenuCloseStart().Subscribe(*this, [this](IMenu* menu) { OnMenuCloseStart(menu); });
}

bool CAlphaMenuUnderlay::IsTopmostDimmedMenu(const IMenu& menu) const
{
    const auto& active = _menuManager->ActiveMenus();
    for (auto it = active.rbegin(); it != active.rend(); ++it)
    {
        if (const IMenu* candidate = it->Get(); candidate && candidate->UnderlayType() == EMenuUnderlayType::Alpha)
        {
            return candidate->Id() == menu.Id();
        }
    }
    return false;
}

CMenuUnderlay& CAlphaMenuUnderlay::NewLayerFor(IMenu& menu)
{
    CMenuUnderlay& layer = _underlayPool->Get<CMenuUnderlay>();
    CObject& menuObject = Cast<CComponent>(menu).Object();
    // Taking the menu's place pushes the menu one up, so the layer is drawn right under it.
    std::size_t index = menuObject.SiblingIndex();
    layer.Object().SetParent(menuObject.Parent(), false);
    layer.Object().SetSiblingIndex(index);
    return layer;
}

void CAlphaMenuUnderlay::ReturnLayer(CMenuUnderlay& layer)
{
    layer.Object().SetParent(&Object(), false);
    _underlayPool->Return(layer);
}

void CAlphaMenuUnderlay::OnMenuOpenStart(IMenu* menu)
{
    if (menu->UnderlayType() == EMenuUnderlayType::Alpha)
    {
        ShowUnderlay(CRef<IMenu>(menu), _ctsProvider->Token()).Forget();
    }
}

CTask<> CAlphaMenuUnderlay::ShowUnderlay(CRef<IMenu> menu, CCancellationToken token)
{
    if (!IsTopmostDimmedMenu(*menu))
    {
        co_return;
    }
    CRef<CMenuUnderlay> previous = _activeUnderlay;
    CRef<CMenuUnderlay> layer = NewLayerFor(*menu);
    _activeUnderlay = layer;
    // The layer it replaces goes back however the fade ends: a close that cuts the fade short puts a layer of
    // its own in place, and a forgotten one would darken the screen for good.
    CScopeGuard returnPrevious(
        [this, previous]
        {
            if (auto* old = previous.Get())
            {
                ReturnLayer(*old);
            }
        });
    co_await layer->BlendIn(
        [previous](CCanvasGroup& group)
        {
            if (auto* old = previous.Get())
            {
                old->UpdateBackgroundLayerAlpha(group.Alpha());
            }
        },
        token);
}

void CAlphaMenuUnderlay::OnMenuCloseStart(IMenu* menu)
{
    if (menu->UnderlayType() != EMenuUnderlayType::Alpha || !IsTopmostDimmedMenu(*menu))
    {
        return;
    }
    // A dimmed menu that was under an undimmed one has no layer of its own by now: nothing to fade out.
    CRef<CMenuUnderlay> fading = _activeUnderlay;
    if (fading)
    {
        BlendOutStandard(fading, _ctsProvider->Token()).Forget();
    }
    _activeUnderlay.Reset();
    const auto& active = _menuManager->ActiveMenus();
    if (active.size() < 2)
    {
        return;
    }
    IMenu* below = active[active.size() - 2].Get();
    if (!below || below == menu || below->UnderlayType() == EMenuUnderlayType::None)
    {
        return;
    }
    CMenuUnderlay& layer = NewLayerFor(*below);
    _activeUnderlay = layer;
    if (fading)
    {
        // Not faded in: the fading layer above drives it, from this very frame.
        layer.UpdateBackgroundLayerAlpha(fading->Alpha());
    }
    else
    {
        // Nothing fades above it to drive it, so it fades in on its own.
        ShowLayer(layer, _ctsProvider->Token()).Forget();
    }
}

CTask<> CAlphaMenuUnderlay::ShowLayer(CRef<CMenuUnderlay> layer, CCancellationToken token)
{
    co_await layer->BlendIn({}, token);
}

CTask<> CAlphaMenuUnderlay::BlendOutStandard(CRef<CMenuUnderlay> layer, CCancellationToken token)
{
    CScopeGuard returnLayer(
        [this, layer]
        {
            if (auto* fading = layer.Get())
            {
                ReturnLayer(*fading);
            }
        });
    try
    {
        co_await layer->StandardBlendOut(
            [this](CCanvasGroup& group)
            {
                if (auto* below = _activeUnderlay.Get())
                {
                    below->UpdateBackgroundLayerAlpha(group.Alpha());
                }
            },
            token);
    }
    catch (const CTaskCancelled&)
    {
        // Cancelled, the layer is see-through already; it goes back to the pool all the same.
    }
}

REGISTER_COMPONENT(CAlphaMenuUnderlay);

} // namespace OrvaneEngine
