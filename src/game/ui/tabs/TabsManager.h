#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Sort.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Morvik
{

class CTabButton;
class CTabContent;
class IUnlockConditionManager;
enum class EUnlockConditionId : int;

/// One tab of a bar: its page, its button and the condition that must hold for it to open (none: always).
struct STabViewData
{
    Platform::CRef<CTabContent> TabContent;
    Platform::CRef<CTabButton> TabButton;
    EUnlockConditionId UnlockConditionId{};
};

/// The bar's logic with the tab ids as plain integers; CTabsManager<T> puts an enumeration over it.
class CTabsManagerCore
{
public:
    CTabsManagerCore(IUnlockConditionManager& tabsLockPatternsManager, std::function<std::string(int)> keyName,
                     std::function<void(int, int)> onSwitched);

    /// The tabs in ascending order of their ids; those without both halves are left out.
    void Initialize(const std::vector<std::pair<int, STabViewData>>& data, int defaultTab);
    void SwitchTab(int tabToShow);
    void SetDefaultTab() { SwitchTab(_defaultTab); }
    /// Selects and shows the current tab again, without announcing it.
    void Refresh() { SetActiveTab(_selectedTab, true); }
    void RefreshLockButtons();

    /// Null, quietly, for a tab that is not registered.
    CTabContent* GetContent(int tab) const;
    /// Throws std::out_of_range for a tab that is not registered.
    CTabContent* GetRegisteredContent(int tab) const;
    bool IsActiveTab(int tab) const { return tab == _selectedTab; }
    bool IsUnlock(int tab) const;
    void InvokeFailedOpenTabAction(int tab) const;
    void SetActiveTab(int tab, bool isActive) const;
    void OnButtonClicked(CTabButton& button) { SwitchTab(ButtonId(button)); }
    STabViewData GetTabData(int tab, bool checkExistence) const;

    int SelectedTab() const { return _selectedTab; }

private:
    static int ButtonId(const CTabButton& button);

    Platform::COrderedMap<int, STabViewData> _tabsMap;
    IUnlockConditionManager& _tabsLockPatternsManager;
    std::function<std::string(int)> _keyName;
    std::function<void(int, int)> _onSwitched;
    int _defaultTab = 0;
    int _selectedTab = 0;
};

/// Runs a bar of tabs whose ids are the values of T: keeps one selected, refuses to open a locked one (its button
/// reacts instead), shows and hides the pages and announces every switch as (previous, new) while SelectedTab still
/// holds the previous tab.
template <class T>
class CTabsManager final
{
public:
    using CTabs = Platform::COrderedMap<T, STabViewData>;
    using CSwitch = std::pair<T, T>;

    explicit CTabsManager(IUnlockConditionManager& tabsLockPatternsManager)
        : _core(
              tabsLockPatternsManager, [](int tab) { return std::string(Platform::EnumName(static_cast<T>(tab))); },
              [this](int previous, int next) { OnTabSwitched.Invoke(CSwitch(static_cast<T>(previous), static_cast<T>(next))); })
    {
    }
    CTabsManager(const CTabsManager&) = delete;
    CTabsManager& operator=(const CTabsManager&) = delete;

    void Initialize(const CTabs& data, T defaultTab)
    {
        std::vector<std::pair<int, STabViewData>> ordered;
        for (const auto& entry : Platform::EnumEntries<T>())
        {
            const auto* found = data.Find(entry.Value);
            ordered.emplace_back(static_cast<int>(entry.Value), found ? *found : STabViewData{});
        }
        Platform::StableSort(ordered, [](const auto& a, const auto& b) { return a.first < b.first; });
        _core.Initialize(ordered, static_cast<int>(defaultTab));
    }

    void SwitchTab(T tab) { _core.SwitchTab(static_cast<int>(tab)); }
    void SetDefaultTab() { _core.SetDefaultTab(); }
    void Refresh() { _core.Refresh(); }
    void RefreshLockButtons() { _core.RefreshLockButtons(); }
    CTabContent* GetContent(T tab) const { return _core.GetContent(static_cast<int>(tab)); }
    template <class TContent>
    TContent* GetTabContent(T tab) const
    {
        return dynamic_cast<TContent*>(_core.GetRegisteredContent(static_cast<int>(tab)));
    }
    bool IsActiveTab(T tab) const { return _core.IsActiveTab(static_cast<int>(tab)); }
    bool IsUnlock(T tab) const { return _core.IsUnlock(static_cast<int>(tab)); }
    void OnButtonClicked(CTabButton& button) { _core.OnButtonClicked(button); }
    T SelectedTab() const { return static_cast<T>(_core.SelectedTab()); }

    OrvaneEngine::CEvent<CSwitch> OnTabSwitched{"OnTabSwitched"};

private:
    CTabsManagerCore _core;
};

} // namespace Morvik
