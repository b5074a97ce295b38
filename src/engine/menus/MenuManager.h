#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuManager.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace OrvaneEngine
{

class IBundleManager;
class ICtsProvider;
class IMenuCommand;
class IMenuInternal;

namespace OrvaneFramework
{
class COrvaneInstantiator;
}

/// The scene's one way to open and close menus. Each menu is made from its template in a content bundle the
/// first time it is asked for, under a parent of its own placed in the order of the references (later entries
/// are drawn over earlier ones). Open and close requests run one at a time from a queue, each awaited to the end
/// of its animation; the game's own menu manager derives from this one.
class CMenuManager : public Platform::CComponent, public IMenuManager, public IIHaveBundleLinks, public OrvaneFramework::IConstructable
{
public:
    /// One menu the manager can make.
    class CMenuReference
    {
    public:
        CMenuReference() = default;
        CMenuReference(std::int32_t id, CBundleLink bundleLink, bool nonLazyInitialization = false,
                       Platform::CRectTransform* overrideParent = nullptr)
            : _id(id), _bundleLink(std::move(bundleLink)), _nonLazyInitialization(nonLazyInitialization), _overrideParent(overrideParent)
        {
        }

        std::int32_t Id() const { return _id; }
        const CBundleLink& BundleLink() const { return _bundleLink; }
        bool NonLazyInitialization() const { return _nonLazyInitialization; }
        /// The parent to make the menu under instead of a default one; empty when unset or destroyed.
        Platform::CRectTransform* OverrideParent() const { return _overrideParent.Get(); }

    private:
        std::int32_t _id = 0;
        CBundleLink _bundleLink;
        bool _nonLazyInitialization = false;
        Platform::COptionalRef<Platform::CRectTransform> _overrideParent;

        AUTHORED_FIELDS(CMenuReference, _id, _bundleLink, _nonLazyInitialization, _overrideParent)
    };

    CMenuManager();
    ~CMenuManager() override;

    void Inject(OrvaneFramework::COrvaneInstantiator& orvaneInstantiator, IBundleManager& bundleManager, ICtsProvider& ctsProvider);
    /// Makes the menus that are not made lazily.
    void Construct() override;

    using IMenuManager::GetMenu;
    using IMenuManager::OpenMenu;

    bool IsActive() const override { return !_activeMenus.empty(); }
    IMenu& GetMenu(std::int32_t id) override;
    const std::vector<Platform::CRef<IMenu>>& ActiveMenus() const override { return _activeMenus; }
    void CloseMenu(std::int32_t menuId, std::optional<int> strategyIndex = std::nullopt) override;
    void OpenMenu(std::int32_t menuId, std::function<void(IMenu&)> onBeforeOpenStart, std::optional<int> strategyIndex) override;
    void KillAllMenus() override;
    void KillMenu(std::int32_t menuId) override;
    void TryCloseTopmostMenu() override;
    IMenu* GetTopMostMenuOrDefault() const override;
    bool TryEscapeCurrentMenu() override;
    bool IsMenuActive(std::int32_t menuId) const override;

    /// TryCloseTopmostMenu, only when the topmost menu is a T.
    template <class T>
    void TryCloseTopmostMenuOfType()
    {
        if (!_commandQueueProcessing && dynamic_cast<T*>(GetTopMostMenuOrDefault()))
        {
            TryCloseTopmostMenu();
        }
    }

    CEvent<IMenu*>& MenuOpenStart() override { return _menuOpenStartEvent; }
    CEvent<IMenu*>& MenuOpenEnd() override { return _menuOpenEndEvent; }
    CEvent<IMenu*>& MenuCloseStart() override { return _menuCloseStartEvent; }
    CEvent<IMenu*>& MenuCloseEnd() override { return _menuCloseEndEvent; }

    /// The menus' template links, in reference order.
    std::vector<const IBundleLink*> GetBundleLinks() const override;

    /// Whether this scene can make the menu at all: a menu of a feature still to come has no reference.
    bool HasMenuReference(std::int32_t menuId) const;

    /// Whether the queue is being worked off.
    bool IsProcessingCommands() const { return _commandQueueProcessing; }
    std::size_t QueuedCommandCount() const { return _queuedCommands.size(); }

private:
    IMenuInternal& GetMenuInternal(std::int32_t id);
    IMenuInternal& CreateMenu(std::int32_t id);
    Platform::CObject& CreateDefaultParent(const CMenuReference& reference);
    bool IsOrWillBeActive(std::int32_t menuId);
    void Enqueue(std::unique_ptr<IMenuCommand> command);
    Platform::CTask<> TryProcessCommands();

    void OnMenuOpenStart(IMenu* menu);
    void OnMenuOpenEnd(IMenu* menu);
    void OnMenuCloseStart(IMenu* menu);
    void OnMenuCloseEnd(IMenu* menu);

    Platform::CRef<Platform::CObject> _defaultMenusParent;
    std::vector<CMenuReference> _menuReferences;
    std::map<std::int32_t, Platform::CRef<IMenuInternal>> _menuInstances;
    std::deque<std::unique_ptr<IMenuCommand>> _queuedCommands;
    std::vector<Platform::CRef<IMenu>> _activeMenus;
    Platform::CServiceRef<OrvaneFramework::COrvaneInstantiator> _orvaneInstantiator;
    Platform::CServiceRef<IBundleManager> _bundleManager;
    Platform::CServiceRef<ICtsProvider> _ctsProvider;
    bool _commandQueueProcessing = false;
    CEvent<IMenu*> _menuOpenStartEvent;
    CEvent<IMenu*> _menuOpenEndEvent;
    CEvent<IMenu*> _menuCloseStartEvent;
    CEvent<IMenu*> _menuCloseEndEvent;

    AUTHORED_FIELDS(CMenuManager, _defaultMenusParent, _menuReferences)
};

} // namespace OrvaneEngine
