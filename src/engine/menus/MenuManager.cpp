#include "engine/menus/MenuManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/MenuCommands.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;
using OrvaneFramework::COrvaneInstantiator;

namespace Detail
{

std::string MenuContext(const CRef<IMenu>& menu)
{
    return menu ? "menu " + menu->GetMenuName() : std::string("a destroyed menu");
}

bool IsOpeningOrOpen(const IMenu& menu)
{
    return menu.State() == EMenuState::Opened || menu.State() == EMenuState::Opening;
}

} // namespace Detail

CMenuManager::CMenuManager()
    : _menuOpenStartEvent("MenuOpenStart", *this),
      _menuOpenEndEvent("MenuOpenEnd", *this),
      _menuCloseStartEvent("MenuCloseStart", *this),
      _menuCloseEndEvent("MenuCloseEnd", *this)
{
}

CMenuManager::~CMenuManager() = default;

void CMenuManager::Inject(COrvaneInstantiator& orvaneInstantiator, IBundleManager& bundleManager, ICtsProvider& ctsProvider)
{
    _orvaneInstantiator = &orvaneInstantiator;
    _bundleManager = &bundleManager;
    _ctsProvider = &ctsProvider;
}

void CMenuManager::Construct()
{
    for (const auto& reference : _menuReferences)
    {
        if (reference.NonLazyInitialization())
        {
            CreateMenu(reference.Id());
        }
    }
}

IMenu& CMenuManager::GetMenu(std::int32_t id)
{
    return GetMenuInternal(id);
}

IMenuInternal& CMenuManager::GetMenuInternal(std::int32_t id)
{
    auto found = _menuInstances.find(id);
    if (found != _menuInstances.end())
    {
        return *found->second;
    }
    return CreateMenu(id);
}

bool CMenuManager::HasMenuReference(std::int32_t menuId) const
{
    return std::ranges::any_of(_menuReferences, [menuId](const CMenuReference& entry) { return entry.Id() == menuId; });
}

IMenuInternal& CMenuManager::CreateMenu(std::int32_t id)
{
    auto reference = std::ranges::find_if(_menuReferences, [id](const CMenuReference& entry) { return entry.Id() == id; });
    if (reference == _menuReferences.end())
    {
        throw std::out_of_range(Format("No menu reference with id {0}", id));
    }
    CObject* parent = reference->OverrideParent() ? &reference->OverrideParent()->Object() : &CreateDefaultParent(*reference);
    CRef<CObject> original = _bundleManager->LoadItem<CObject>(reference->BundleLink(), EBundleCacheType::Persistent);
    CObject& instance = _orvaneInstantiator->Instantiate(*original, parent);
    auto* menu = instance.GetComponent<IMenuInternal>();
    if (!menu)
    {
        throw std::logic_error(Format("The template {0} of menu {1} has no menu", reference->BundleLink().AssetPath(), id));
    }
    if (!_menuInstances.emplace(id, CRef<IMenuInternal>(menu)).second)
    {
        throw std::logic_error(Format("A menu with id {0} exists already", id));
    }
    menu->MenuOpenStart().Subscribe(*this, [this](IMenu* opening) { OnMenuOpenStart(opening); });
    menu->MenuOpenEnd().Subscribe(*this, [this](IMenu* opened) { OnMenuOpenEnd(opened); });
    menu->MenuCloseStart().Subscribe(*this, [this](IMenu* closing) { OnMenuCloseStart(closing); });
    menu->MenuCloseEnd().Subscribe(*this, [this](IMenu* closed) { OnMenuCloseEnd(closed); });
    return *menu;
}

CObject& CMenuManager::CreateDefaultParent(const CMenuReference& reference)
{
    // Made in the order of the references whatever the order of creation, so later entries draw over earlier ones.
    std::size_t siblingIndex = 0;
    for (const auto& entry : _menuReferences)
    {
        if (entry.Id() == reference.Id())
        {
            break;
        }
        if (_menuInstances.contains(entry.Id()))
        {
            ++siblingIndex;
        }
    }
    CObject& parent = _defaultMenusParent->CreateChild(std::filesystem::path(reference.BundleLink().AssetPath()).stem().string());
    parent.SetSiblingIndex(siblingIndex);
    auto& rect = CRectTransform::Of(parent);
    rect.Stretch();
    parent.Transform().SetLocalScale(vec3(1));
    return parent;
}

bool CMenuManager::IsOrWillBeActive(std::int32_t menuId)
{
    if (Detail::IsOpeningOrOpen(GetMenu(menuId)))
    {
        return true;
    }
    return std::ranges::any_of(
        _queuedCommands, [menuId](const std::unique_ptr<IMenuCommand>& command)
        { return dynamic_cast<const COpenMenuCommand*>(command.get()) && command->Menu() && command->Menu()->Id() == menuId; });
}

void CMenuManager::OpenMenu(std::int32_t menuId, std::function<void(IMenu&)> onBeforeOpenStart, std::optional<int> strategyIndex)
{
    IMenu& menu = GetMenu(menuId);
    if (IsOrWillBeActive(menuId))
    {
        _queuedCommands.push_back(std::make_unique<CCloseMenuCommand>(menu, std::nullopt));
    }
    std::function<void()> beforeOpen;
    if (onBeforeOpenStart)
    {
        CRef<IMenu> target(menu);
        beforeOpen = [target, action = std::move(onBeforeOpenStart)] { action(*target); };
    }
    Enqueue(std::make_unique<COpenMenuCommand>(menu, std::move(beforeOpen), strategyIndex));
}

void CMenuManager::CloseMenu(std::int32_t menuId, std::optional<int> strategyIndex)
{
    if (!IsOrWillBeActive(menuId))
    {
        return;
    }
    Enqueue(std::make_unique<CCloseMenuCommand>(GetMenu(menuId), strategyIndex));
}

void CMenuManager::Enqueue(std::unique_ptr<IMenuCommand> command)
{
    _queuedCommands.push_back(std::move(command));
    TryProcessCommands().Forget();
}

CTask<> CMenuManager::TryProcessCommands()
{
    if (_commandQueueProcessing)
    {
        co_return;
    }
    _commandQueueProcessing = true;
    CScopeGuard finished([this] { _commandQueueProcessing = false; });
    CCancellationToken token = _ctsProvider->Token();
    try
    {
        while (!_queuedCommands.empty() && !token.IsCancellationRequested())
        {
            std::unique_ptr<IMenuCommand> command = std::move(_queuedCommands.front());
            _queuedCommands.pop_front();
            try
            {
                co_await command->Execute(token);
            }
            catch (const CTaskCancelled&)
            {
                throw;
            }
            catch (...)
            {
                LogCurrentException(Detail::MenuContext(command->Menu()));
            }
        }
    }
    catch (const CTaskCancelled&)
    {
        // The rest of the queue waits for the next request.
    }
}

void CMenuManager::KillAllMenus()
{
    // A snapshot: killed menus leave the list as they close.
    auto menus = _activeMenus;
    for (auto it = menus.rbegin(); it != menus.rend(); ++it)
    {
        if (auto* menu = dynamic_cast<IMenuInternal*>(it->Get()))
        {
            menu->KillMenu();
        }
    }
}

void CMenuManager::KillMenu(std::int32_t menuId)
{
    GetMenuInternal(menuId).KillMenu();
}

void CMenuManager::TryCloseTopmostMenu()
{
    if (_commandQueueProcessing)
    {
        return;
    }
    if (auto* topmost = GetTopMostMenuOrDefault())
    {
        CloseMenu(topmost->Id());
    }
}

IMenu* CMenuManager::GetTopMostMenuOrDefault() const
{
    for (auto it = _activeMenus.rbegin(); it != _activeMenus.rend(); ++it)
    {
        if (auto* menu = it->Get(); menu && Detail::IsOpeningOrOpen(*menu))
        {
            return menu;
        }
    }
    return nullptr;
}

bool CMenuManager::TryEscapeCurrentMenu()
{
    IMenu* topmost = GetTopMostMenuOrDefault();
    if (!topmost)
    {
        return false;
    }
    if (topmost->CanBeClosedByEscape())
    {
        CloseMenu(topmost->Id());
        return true;
    }
    topmost->ProcessDeniedEscapeTrigger();
    return false;
}

bool CMenuManager::IsMenuActive(std::int32_t menuId) const
{
    return std::ranges::any_of(_activeMenus, [menuId](const CRef<IMenu>& menu) { return menu && menu->Id() == menuId; });
}

std::vector<const IBundleLink*> CMenuManager::GetBundleLinks() const
{
    std::vector<const IBundleLink*> links;
    for (const auto& reference : _menuReferences)
    {
        links.push_back(&reference.BundleLink());
    }
    return links;
}

void CMenuManager::OnMenuOpenStart(IMenu* menu)
{
    _activeMenus.emplace_back(menu);
    _menuOpenStartEvent.Invoke(menu);
}

void CMenuManager::OnMenuOpenEnd(IMenu* menu)
{
    _menuOpenEndEvent.Invoke(menu);
}

void CMenuManager::OnMenuCloseStart(IMenu* menu)
{
    _menuCloseStartEvent.Invoke(menu);
}

void CMenuManager::OnMenuCloseEnd(IMenu* menu)
{
    auto found = std::ranges::find_if(_activeMenus, [menu](const CRef<IMenu>& active) { return active.Get() == menu; });
    if (found != _activeMenus.end())
    {
        _activeMenus.erase(found);
    }
    _menuCloseEndEvent.Invoke(menu);
}

REGISTER_COMPONENT(CMenuManager);

} // namespace OrvaneEngine
