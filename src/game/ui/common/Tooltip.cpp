#include "game/ui/common/Tooltip.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/ui/common/TooltipKeepClear.h"

#include <algorithm>

namespace Morvik
{

namespace TooltipDetail
{

/// How far the tooltip's capsule drifts up while it shows, in canvas units.
constexpr float DriftHeight = 50;

/// A rectangle of a canvas in window pixels, which every canvas of the screen shares.
Platform::SRect InWindow(const Platform::CRectTransform& rect, Platform::SRect canvasRect)
{
    const Platform::CCanvas* canvas = rect.Canvas();
    if (!canvas)
    {
        return canvasRect;
    }
    const Platform::vec2 a = canvas->CanvasToWindow(canvasRect.Min);
    const Platform::vec2 b = canvas->CanvasToWindow(canvasRect.Max());
    return Platform::SRect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

/// A button the player sees: one that draws a picture or a word, unlike a menu's invisible backdrop that closes it.
bool IsSeen(const OrvaneEngine::CUiButton& button)
{
    const Platform::CObject& object = button.Object();
    if (!object.GetComponentsInChildren<Platform::CUiImage>().empty())
    {
        return true;
    }
    for (const auto* text : object.GetComponentsInChildren<Platform::CUiText>())
    {
        if (!text->Text().empty())
        {
            return true;
        }
    }
    return false;
}

} // namespace TooltipDetail

void CTooltip::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, OrvaneEngine::IMenuManager* menuManager)
{
    CSimpleTooltip::Inject(eventBus, translation);
    _eventBus = &eventBus;
    _menuManager = menuManager;
}

void CTooltip::Construct()
{
    CSimpleTooltip::Construct();
    const auto& rect = Object().RequireComponent<Platform::CRectTransform>();
    _authoredHeight = rect.AnchorMin().y;
    _authoredWidth = rect.SizeDelta().x;
}

void CTooltip::Initialize()
{
    CSimpleTooltip::Initialize();
    _eventBus->Subscribe(this, &CTooltip::OnGameModeActivated);
    _eventBus->Subscribe(this, &CTooltip::OnGameModeDeactivated);
    if (_menuManager)
    {
        _eventBus->Subscribe(this, &CTooltip::OnMenuOpenStart);
        _eventBus->Subscribe(this, &CTooltip::OnMenuCloseEnd);
    }
}

void CTooltip::ShowTooltip(const std::string& content)
{
    CSimpleTooltip::ShowTooltip(content);
    FitWidth();
    Place();
}

void CTooltip::ShowTooltipLocalized(const std::string& key, const std::vector<std::string>& localizationArgs)
{
    CSimpleTooltip::ShowTooltipLocalized(key, localizationArgs);
    FitWidth();
    Place();
}

void CTooltip::FitWidth()
{
    auto* text = Object().GetComponentInChildren<Platform::CUiText>(true);
    if (!text)
    {
        return;
    }
    // The line stretches with the capsule, less its inset on either side.
    auto& rect = Object().RequireComponent<Platform::CRectTransform>();
    const float inset = -Platform::CRectTransform::Of(text->Object()).SizeDelta().x;
    const float width = std::clamp(text->PreferredWidth() + inset, rect.SizeDelta().y, _authoredWidth);
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void CTooltip::Place()
{
    if (_menuManager && !_menuManager->ActiveMenus().empty())
    {
        PlaceOverMenus();
        return;
    }
    PlaceAt(HeightWithoutMenus());
}

float CTooltip::HeightWithoutMenus() const
{
    return _inMission ? _lowHeight : _authoredHeight;
}

void CTooltip::PlaceOverMenus()
{
    for (const float height : {_lowHeight, _middleHeight, _authoredHeight, _topHeight})
    {
        PlaceAt(height);
        // Up at the top a menu's title may stand beside its close button.
        if (!CoversMenuContent(height == _topHeight))
        {
            return;
        }
    }
    // Buttons everywhere: low, where it covers no title.
    PlaceAt(_lowHeight);
}

bool CTooltip::CoversMenuContent(bool orText) const
{
    const auto& rect = Object().RequireComponent<Platform::CRectTransform>();
    Platform::SRect drift = rect.WorldRect();
    drift.Size.y += TooltipDetail::DriftHeight;
    const Platform::SRect covered = TooltipDetail::InWindow(rect, drift);
    for (const auto& menu : _menuManager->ActiveMenus())
    {
        const auto* component = menu ? dynamic_cast<const Platform::CComponent*>(menu.Get()) : nullptr;
        if (!component)
        {
            continue;
        }
        const auto overlaps = [&covered](Platform::CObject& object)
        {
            const auto& rect = Platform::CRectTransform::Of(object);
            return covered.Overlaps(TooltipDetail::InWindow(rect, rect.WorldRect()));
        };
        for (auto* button : component->Object().GetComponentsInChildren<OrvaneEngine::CUiButton>())
        {
            if (TooltipDetail::IsSeen(*button) && overlaps(button->Object()))
            {
                return true;
            }
        }
        for (auto* kept : component->Object().GetComponentsInChildren<CTooltipKeepClear>())
        {
            if (overlaps(kept->Object()))
            {
                return true;
            }
        }
        if (!orText)
        {
            continue;
        }
        for (auto* text : component->Object().GetComponentsInChildren<Platform::CUiText>())
        {
            if (!text->Text().empty() && overlaps(text->Object()))
            {
                return true;
            }
        }
    }
    return false;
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
    PlaceOverMenus();
}

void CTooltip::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // Left low over the map it would lie over the play button, and in the middle over the map's path, until it faded.
    if (!Object().ActiveSelf())
    {
        return;
    }
    const auto& menus = _menuManager->ActiveMenus();
    const bool othersOpen = std::ranges::any_of(menus, [&signal](const auto& menu) { return menu && menu->Id() != signal.MenuId; });
    if (!othersOpen)
    {
        PlaceAt(HeightWithoutMenus());
    }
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
