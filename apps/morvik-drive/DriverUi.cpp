// The screen as a player touches it: what is shown, what a touch reaches, clicks and the tutorials' way.

#include "Driver.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Selectable.h"
#include "platform/ui/events/UiEventSystem.h"
#include "engine/menus/IMenuManager.h"
#include "data/values/ETutorialType.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/tutorial/TutorialShootHelperMenu.h"
#include "game/ui/tutorial/UiTutorialHand.h"
#include "DriverParts.h"

#include <algorithm>
#include <cmath>

namespace MorvikDrive
{

using Platform::CJson;

void CDriver::Pointer(Platform::SWindowEvent::EKind kind, Platform::vec2 at)
{
    // The same path as the mouse: the window's events, which the input system turns into touches.
    Platform::SWindowEvent event{kind};
    event.X = at.x;
    event.Y = at.y;
    _pointer = at;
    if (kind == Platform::SWindowEvent::EKind::PointerDown || kind == Platform::SWindowEvent::EKind::PointerUp)
    {
        // A move leaves this as it was, since it neither presses nor lifts the finger.
        _fingerDown = kind == Platform::SWindowEvent::EKind::PointerDown;
    }
    _app->Window().Events(event);
}

// Gives the centre of the first visible button of that name; a rect at 100, 200 sized 40 by 20
// gives 120, 210. It checks neither that the button is enabled nor that a touch gets through to
// it; TouchReaches answers the latter.
std::optional<Platform::vec2> CDriver::FindButton(const std::string& name) const
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Name == name)
        {
            return Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2);
        }
    }
    return std::nullopt;
}

CJson CDriver::Ui() const
{
    CJson texts = CJson::MakeArray();
    CJson buttons = CJson::MakeArray();
    for (const auto& element : _app->Ui().VisibleElements())
    {
        CJson item = CJson::MakeObject();
        item.Set("name", element.Name);
        item.Set("text", element.Text);
        CJson rect = CJson::MakeArray();
        for (int i = 0; i < 4; ++i)
        {
            rect.PushBack(CJson(std::round(element.Rect[i])));
        }
        item.Set("rect", rect);
        // Only texts report clipping and only the rest report being enabled; whatever is not a
        // text is listed among the buttons.
        if (element.Kind == Platform::SUiElementInfo::EKind::Text)
        {
            item.Set("clipped", element.Clipped);
            texts.PushBack(item);
        }
        else
        {
            item.Set("enabled", element.Enabled);
            buttons.PushBack(item);
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("texts", texts);
    answer.Set("buttons", buttons);
    return answer;
}

// The frame between press and release lets the game see the finger down before it lifts. Two
// frames have passed on return; callers that wait for the screen to change run more themselves.
void CDriver::Click(Platform::vec2 at)
{
    Pointer(Platform::SWindowEvent::EKind::PointerDown, at);
    RunFrames(1);
    Pointer(Platform::SWindowEvent::EKind::PointerUp, at);
    RunFrames(1);
}

// True means that a click was made and 22 frames went by, so the caller should look at the screen
// afresh before it shoots; Autoplay and KillCamera start their loops again. False means that
// nothing was pressed and no frame ran.
bool CDriver::FollowTutorial()
{
    auto* menus = _probe->Find<OrvaneEngine::IMenuManager>();
    if (!menus)
    {
        return false;
    }
    auto opened = [menus](Morvik::EMenuId id) -> OrvaneEngine::IMenu*
    {
        // The menu is fetched only once it is known to be active, and counts only when fully
        // opened: one still on its way in or out gives null, and no click is spent on it.
        if (!menus->IsMenuActive(static_cast<std::int32_t>(id)))
        {
            return nullptr;
        }
        auto& menu = menus->GetMenu(static_cast<std::int32_t>(id));
        return menu.State() == OrvaneEngine::EMenuState::Opened ? &menu : nullptr;
    };
    const Platform::vec2 centre(static_cast<float>(_options.Width) / 2, static_cast<float>(_options.Height) / 2);
    if (opened(Morvik::EMenuId::TutorialCommentator))
    {
        // The whole screen goes on: the first click completes the line, the next closes it.
        Click(centre);
        RunFrames(20);
        return true;
    }
    // A helper that is not open gives null, and the cast of null stays null, so the second test is
    // reached only with a real menu. A helper that is not waiting gets no click, leaving the
    // caller free to aim.
    if (auto* helper = dynamic_cast<Morvik::CTutorialShootHelperMenu*>(opened(Morvik::EMenuId::TutorialShootHelper));
        helper && helper->WaitsForContinue())
    {
        Click(centre);
        RunFrames(20);
        return true;
    }
    return false;
}

bool CDriver::TouchReaches(const Platform::SUiElementInfo& element)
{
    // A finger at the control's centre presses the topmost thing there that the input locks let through: a dialog's
    // overlay hides the screen below it, and a menu still opening takes no touch at all.
    const Platform::vec2 centre(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2);
    // The element's rect counts y from the top and the raycast from the bottom, hence the flip: on
    // a screen 720 high, 100 becomes 620.
    const auto hits = _app->Ui().Events().RaycastAll(Platform::vec2(centre.x, Platform::CCanvas::ScreenSize().y - centre.y));
    if (hits.empty() || !hits.front().Object)
    {
        return false;
    }
    const std::string hit = ObjectPath(*hits.front().Object);
    // A hit on a child, such as a button's label, counts as the button. The slash keeps a sibling
    // whose name merely begins the same from matching: "Menu/PlayAll" is not inside "Menu/Play".
    return hit == element.Path || hit.starts_with(element.Path + "/");
}

CJson CDriver::TouchableButtons()
{
    CJson names = CJson::MakeArray();
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && TouchReaches(element))
        {
            names.PushBack(element.Name);
        }
    }
    return names;
}

bool CDriver::PlayTakesATouch()
{
    const auto elements = _app->Ui().VisibleElements();
    return std::ranges::any_of(elements,
                               [this](const Platform::SUiElementInfo& element)
                               {
                                   return element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled &&
                                          element.Name == "Play" && TouchReaches(element);
                               });
}

// Presses the first enabled button at the path or below it that a touch reaches. When there is
// none it returns false without running a frame, so FollowTutorialHand can try the rect instead.
bool CDriver::ClickControlAt(const std::string& path)
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled &&
            (element.Path == path || element.Path.starts_with(path + "/")) && TouchReaches(element))
        {
            Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
            RunFrames(30);
            return true;
        }
    }
    return false;
}

// Works from the rect itself, not from the list of visible elements, so it can tell apart controls
// that share a path and press things not listed as buttons.
bool CDriver::ClickRectCentre(const Platform::CRectTransform& rect)
{
    const auto* canvas = rect.Object().GetComponentInParent<Platform::CCanvas>();
    if (!canvas || !rect.Object().ActiveInHierarchy())
    {
        return false;
    }
    const Platform::vec2 centre = rect.WorldRect().Center();
    const auto hits = _app->Ui().Events().RaycastAll(canvas->CanvasToScreen(centre));
    if (hits.empty() || !hits.front().Object)
    {
        return false;
    }
    // The topmost thing there, or the nearest of its parents that takes a click, must be the rect or lie inside it.
    const std::string path = ObjectPath(rect.Object());
    // The hit is often a picture or label that takes no click, so the walk climbs to the first
    // object that does. That one decides: if it is not interactable, or lies outside the rect,
    // nothing is pressed and the climb goes no further.
    for (const Platform::CObject* object = hits.front().Object.Get(); object; object = object->Parent())
    {
        const auto selectables = object->GetComponents<Platform::CSelectable>();
        const auto pressable = std::ranges::find_if(
            selectables, [](const Platform::CSelectable* selectable)
            { return selectable->IsActiveAndEnabled() && dynamic_cast<const Platform::IPointerClickHandler*>(selectable); });
        if (pressable == selectables.end())
        {
            continue;
        }
        const std::string hit = ObjectPath(*object);
        if (!(*pressable)->IsInteractable() || (hit != path && !hit.starts_with(path + "/")))
        {
            return false;
        }
        // The same point in the window's coordinates, which Pointer expects; the raycast above
        // took it in the screen's.
        Click(canvas->CanvasToWindow(centre));
        RunFrames(30);
        return true;
    }
    return false;
}

bool CDriver::FollowTutorialHand()
{
    auto* hand = _probe->FindInScenes<Morvik::CUiTutorialHand>();
    if (!hand || !hand->IsShown())
    {
        return false;
    }
    // A hand that points at something other than a rect, or at nothing, gives null here and is
    // left to the caller.
    auto* target = dynamic_cast<Morvik::CTutorialRectTarget*>(hand->Target().get());
    if (!target)
    {
        return false;
    }
    try
    {
        const auto& rect = target->RectTransform();
        const std::string path = ObjectPath(rect.Object());
        // The rows of a list share one path: then only the hand's own rect says which of them it points at.
        const auto elements = _app->Ui().VisibleElements();
        const auto sharing =
            std::ranges::count_if(elements, [&path](const Platform::SUiElementInfo& element)
                                  { return element.Kind == Platform::SUiElementInfo::EKind::Button && element.Path == path; });
        if (sharing > 1)
        {
            return ClickRectCentre(rect);
        }
        // The path goes first, and the rect's centre is tried only if no button there could be
        // pressed, so at most one click is made.
        return ClickControlAt(path) || ClickRectCentre(rect);
    }
    catch (const Platform::CReferenceError&)
    {
        // The control went while the hand still pointed at it.
        return false;
    }
}

// False means that the tab is absent, disabled or covered, and that no frame has run.
bool CDriver::PressMapTab()
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && element.Name == "Map" && TouchReaches(element))
        {
            Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
            RunFrames(30);
            return true;
        }
    }
    return false;
}

bool CDriver::TutorialLetsTheViewAim()
{
    // The first mission's tutorial keeps a lock that lets touches reach only the game view and its two buttons.
    auto* tutorials = _probe->Find<Morvik::ITutorialManager>();
    // No manager or no current process simply answers false, and the type is read only from a
    // process that exists.
    auto* process = tutorials ? tutorials->CurrentProcess() : nullptr;
    return process && process->Type() == ServerData::ETutorialType::TutorialMission && tutorials->IsRunning();
}

} // namespace MorvikDrive
