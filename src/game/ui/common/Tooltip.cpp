#include "game/ui/common/Tooltip.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

void CTooltip::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, OrvaneEngine::IMenuManager* menuManager)
{
    CSimpleTooltip::Inject(eventBus, translation);
    _eventBus = &eventBus;
    _menuManager = menuManager;
}

void CTooltip::Construct()
{
    CSimpleTooltip::Construct();
    _authoredHeight = Object().RequireComponent<Platform::CRectTransform>().AnchorMin().y;
}

void CTooltip::Initialize()
{
    CSimpleTooltip::Initialize();
    _eventBus->Subscribe(this, &CTooltip::OnGameModeActivated);
    _eventBus->Subscribe(this, &CTooltip::OnGameModeDeactivated);
    if (_menuManager)
    {
        _eventBus->Subscribe(this, &CTooltip::OnMenuOpenStart);
    }
}

void CTooltip::ShowTooltip(const std::string& content)
{
    Place();
    CSimpleTooltip::ShowTooltip(content);
}

void CTooltip::ShowTooltipLocalized(const std::string& key, const std::vector<std::string>& localizationArgs)
{
    Place();
    CSimpleTooltip::ShowTooltipLocalized(key, localizationArgs);
}

void CTooltip::Place()
{
    const bool overMenu = _menuManager && !_menuManager->ActiveMenus().empty();
    PlaceAt(overMenu || _inMission ? _lowHeight : _authoredHeight);
}

void CTooltip::PlaceAt(float height)
{
    auto& rect = Object().RequireComponent<Platform::CRectTransform>();
    rect.SetAnchorMin({rect.AnchorMin().x, height});
    rect.SetAnchorMax({rect.AnchorMax().x, height});
}

void CTooltip::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal&)
{
    // A tooltip shown over the map, such as a locked tab's, would otherwise stay over the pop-up's title.
    PlaceAt(_lowHeight);
}

void CTooltip::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // The mission's objective banners, and later its waves' strip, stand in the upper third where the tooltip would.
    _inMission = GameModeQueries::IsGamePlay(signal.GameMode.get());
}

void CTooltip::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    _inMission = false;
    Kill(true);
}

REGISTER_COMPONENT(CTooltip);

} // namespace Morvik
