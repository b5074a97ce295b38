#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/infoviews/SimpleTooltip.h"

namespace OrvaneEngine
{
class IMenuManager;
struct CMenuCloseEndSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;

/// The game's floating tooltip: the kit's tooltip, which also goes at once when a game mode ends. It stands in the
/// upper third of the screen, and low, above the tab bar, while a menu is open or a mission is in play, so that it
/// covers no pop-up's title and no mission banner; one still showing as a menu opens goes down there. Where an open
/// menu has a button under that low place (a pop-up's "No, thanks" at its foot), it stands at the first of its other
/// places that its whole drift keeps clear of the menus' buttons and of the parts they mark to keep clear
/// (CTooltipKeepClear), the last of them at the top of the screen, over the top bar, where it covers no word of theirs
/// either. One still showing as the last menu closes goes back
/// up. Its capsule is as wide as its line needs, up to its authored width, so that a short line over the map keeps
/// clear of the tray's icons down its sides.
class CTooltip final : public OrvaneEngine::CSimpleTooltip
{
public:
    /// Without a menu manager (a scene with no menus) the tooltip keeps its authored place.
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, OrvaneEngine::IMenuManager* menuManager);
    void Construct() override;
    void Initialize() override;
    void ShowTooltip(const std::string& content) override;
    void ShowTooltipLocalized(const std::string& key, const std::vector<std::string>& localizationArgs) override;

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void FitWidth();
    void Place();
    /// Where it stands while no menu is open.
    float HeightWithoutMenus() const;
    void PlaceOverMenus();
    void PlaceAt(float height);
    /// Whether the tooltip, from where it stands to where it drifts, would lie over a button of an open menu or a part
    /// that the menu keeps clear, or also over any of its words.
    bool CoversMenuContent(bool orText) const;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    /// The share of the screen's height that the tooltip's centre stands at while a menu is open or a mission is in
    /// play: clear of the tab bar, and of the mission's banners, crosshair and scope.
    float _lowHeight = 0.125f;
    /// Where it stands over a menu whose buttons take the low place: the middle of the screen, then its authored place.
    float _middleHeight = 0.5f;
    /// Over a menu that fills the screen from its foot to its rewards under its title (the league's pop-up): above
    /// the menu, over the top bar that it dims.
    float _topHeight = 0.945f;
    float _authoredHeight = 0;
    float _authoredWidth = 0;
    bool _inMission = false;

    AUTHORED_FIELDS_EXTEND(CTooltip, OrvaneEngine::CSimpleTooltip, _lowHeight, _middleHeight, _topHeight)
};

} // namespace Morvik
