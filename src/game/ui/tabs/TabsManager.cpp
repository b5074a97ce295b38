/*
 * Keeps a map of tabs and moves the selection between them. A button's click comes back through
 * the callback given in Initialize and ends in SwitchTab, which asks the unlock manager, then
 * hides the old page and shows the new one. The locks shown on the buttons are a separate matter,
 * updated only by RefreshLockButtons.
 */
#include "game/ui/tabs/TabsManager.h"

#include "platform/core/Log.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tabs/TabContent.h"

#include <stdexcept>

namespace Morvik
{

// An empty onSwitched is allowed, as it is tested before use. keyName is not tested and must be
// callable; it only serves the messages about unknown tabs.
CTabsManagerCore::CTabsManagerCore(IUnlockConditionManager& tabsLockPatternsManager, std::function<std::string(int)> keyName,
                                   std::function<void(int, int)> onSwitched)
    : _tabsLockPatternsManager(tabsLockPatternsManager), _keyName(std::move(keyName)), _onSwitched(std::move(onSwitched))
{
}

void CTabsManagerCore::Initialize(const std::vector<std::pair<int, STabViewData>>& data, int defaultTab)
{
    _defaultTab = defaultTab;
    for (const auto& [key, record] : data)
    {
        auto* button = record.TabButton.Get();
        auto* content = record.TabContent.Get();
        if (!button || !content)
        {
            continue;
        }
        // The callback holds this, so the core must stay at its address for as long as the buttons
        // can be clicked.
        button->Initialize(key, [this](CTabButton& clicked) { OnButtonClicked(clicked); });
        content->Initialize();
        _tabsMap.Insert(key, record);
    }
    SwitchTab(_defaultTab);
    RefreshLockButtons();
}

void CTabsManagerCore::SwitchTab(int tabToShow)
{
    // A click on the open tab ends here, without hiding and showing its page again.
    if (IsActiveTab(tabToShow))
    {
        return;
    }
    // Checked before anything changes, so a refused tab leaves the current page and selection as
    // they were.
    if (!IsUnlock(tabToShow))
    {
        InvokeFailedOpenTabAction(tabToShow);
        return;
    }
    // Going from tab 2 to tab 5 hides 2, shows 5 and announces (2, 5); only then does the selected
    // tab become 5.
    SetActiveTab(_selectedTab, false);
    SetActiveTab(tabToShow, true);
    if (_onSwitched)
    {
        _onSwitched(_selectedTab, tabToShow);
    }
    _selectedTab = tabToShow;
}

void CTabsManagerCore::RefreshLockButtons()
{
    for (const auto& [key, record] : _tabsMap)
    {
        (void)key;
        // Tabs without a condition are passed over, so a lock set on their button by other code
        // stays.
        if (record.UnlockConditionId == EUnlockConditionId::None)
        {
            continue;
        }
        if (auto* button = record.TabButton.Get())
        {
            if (_tabsLockPatternsManager.IsUnlocked(record.UnlockConditionId))
            {
                button->Unlock();
            }
            else
            {
                button->Lock();
            }
        }
    }
}

CTabContent* CTabsManagerCore::GetContent(int tab) const
{
    const auto* record = _tabsMap.Find(tab);
    return record ? record->TabContent.Get() : nullptr;
}

CTabContent* CTabsManagerCore::GetRegisteredContent(int tab) const
{
    const auto* record = _tabsMap.Find(tab);
    if (!record)
    {
        throw std::out_of_range("no tab with key " + _keyName(tab));
    }
    return record->TabContent.Get();
}

// Asks the manager afresh each time instead of reading the button's flag, so an outdated lock mark
// does not decide whether a tab opens.
bool CTabsManagerCore::IsUnlock(int tab) const
{
    return _tabsLockPatternsManager.IsUnlocked(GetTabData(tab, true).UnlockConditionId);
}

void CTabsManagerCore::InvokeFailedOpenTabAction(int tab) const
{
    auto record = GetTabData(tab, false);
    if (record.TabContent && record.TabButton)
    {
        record.TabButton->OnFailedOpenTab();
    }
}

// Does nothing for an unregistered tab, and does not touch the selected tab, which is left to
// SwitchTab.
void CTabsManagerCore::SetActiveTab(int tab, bool isActive) const
{
    auto record = GetTabData(tab, false);
    auto* content = record.TabContent.Get();
    auto* button = record.TabButton.Get();
    if (!content || !button)
    {
        return;
    }
    if (isActive)
    {
        button->Select();
        content->Show();
    }
    else
    {
        button->UnSelect();
        content->Hide();
    }
}

// Returns a copy, and an empty record for an unknown tab, so callers test its two halves before
// use. checkExistence only decides whether the miss is logged.
STabViewData CTabsManagerCore::GetTabData(int tab, bool checkExistence) const
{
    if (const auto* record = _tabsMap.Find(tab))
    {
        return *record;
    }
    if (checkExistence)
    {
        Platform::LogError("Cannot find tab with key {}", _keyName(tab));
    }
    return {};
}

// Defined here because the header only declares CTabButton and its inline click handler could not
// call Id() itself.
int CTabsManagerCore::ButtonId(const CTabButton& button)
{
    return button.Id();
}

} // namespace Morvik
