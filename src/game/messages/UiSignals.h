#pragma once

#include "engine/events/EventBusSignal.h"

#include <string>

namespace Morvik
{

enum class EMainMenuHudTabId : int;

/// Switch the main-menu HUD to that tab.
struct COpenMainMenuTabCommandSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenMainMenuTabCommandSignal(EMainMenuHudTabId tabId) : TabId(tabId) {}

    EMainMenuHudTabId TabId;
};

struct CMainMenuHudTabSwitchedSignal final : OrvaneEngine::IEventBusSignal
{
    CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId openedTab, EMainMenuHudTabId closedTab) : ClosedTab(closedTab), OpenedTab(openedTab) {}

    EMainMenuHudTabId ClosedTab;
    EMainMenuHudTabId OpenedTab;
};

/// The tab switch animation starts.
struct CMainMenuTabAnimationStartSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The tab switch animation completed.
struct CMainMenuTabAnimationCompleteSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The armory's 3D content was shown or hidden.
struct CArmoryContentVisibleChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryContentVisibleChangedSignal(bool isVisible) : IsVisible(isVisible) {}

    bool IsVisible;
};

/// Show a short tooltip: a text key, translated when Localize is set.
struct CSignalTooltip final : OrvaneEngine::IEventBusSignal
{
    explicit CSignalTooltip(std::string content, bool localize = true) : Content(std::move(content)), Localize(localize) {}

    std::string Content;
    bool Localize;
};

} // namespace Morvik
