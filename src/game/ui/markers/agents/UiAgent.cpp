/*
 * Keeps a marker over its actor's anchor on screen. Setup ties it to a camera and an anchor; from
 * then on LateUpdate calls Place, which ticks the mark, projects the anchor, picks a side and
 * passes that side to the subclass's SetPosition. FixPosition is there for edge marks: it clamps
 * them to the safe area and slides them off the HUD's rectangles. OnReturnToPool drops the camera
 * and the anchor, after which Place does nothing until the next Setup.
 */
#include "game/ui/markers/agents/UiAgent.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "game/camera/GameCameraController.h"
#include "game/ui/markers/agents/UiEnemyPools.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Morvik
{

using namespace Platform;

void CUiAgent::Inject(OrvaneEngine::IEventBus& eventBus, IShowAgentProvider& agentCollection)
{
    EventBus = &eventBus;
    _uiAgentCollection = &agentCollection;
}

void CUiAgent::Awake()
{
    _rectTransform = &CRectTransform::Of(Object());
}

void CUiAgent::SetVisibility(EUiEnemyVisibility visibility)
{
    // Once hidden, a marker ignores the collection's pushes, so a zoom change cannot bring it
    // back.
    if (Hidden)
    {
        return;
    }
    Visibility = visibility;
    OnVisibilityChanged();
}

void CUiAgent::Setup(CGameCameraController& cameraController, CRef<CObject> popUpTransform, bool isMarkAlwaysVisible)
{
    CameraController = CRef<CGameCameraController>(cameraController);
    PopUpTransform = std::move(popUpTransform);
    // Forgets the last use's point, so the first Place moves the marker even if the new anchor
    // projects to the same spot.
    _placedAt.reset();
    _pools = Object().GetComponentInParent<CUiEnemyPools>();
    _mark->SetMarkAlwaysVisible(isMarkAlwaysVisible);
    OnSetup();
}

void CUiAgent::ReturnToPool()
{
    if (_uiAgentCollection)
    {
        _uiAgentCollection->Return(*this);
    }
}

void CUiAgent::Hide()
{
    // The push must come before the flag, since SetVisibility returns early once Hidden is set.
    SetVisibility(EUiEnemyVisibility::NotVisible);
    Hidden = true;
}

void CUiAgent::OnReturnToPool()
{
    CameraController = nullptr;
    PopUpTransform = nullptr;
    // Cleared here rather than in Setup because the collection pushes a visibility as soon as it
    // takes a marker from the pool, and a hidden marker would drop it.
    Hidden = false;
}

void CUiAgent::OnVisibilityChanged()
{
    _mark->SetVisibility(Visibility);
}

void CUiAgent::OnSetup()
{
    _mark->Setup();
}

void CUiAgent::OnLateUpdate(float deltaTime)
{
    _mark->OnLateUpdate(deltaTime);
}

vec3 CUiAgent::AnchoredPosition() const
{
    return vec3(_rectTransform->AnchoredPosition(), 0);
}

CRectTransform& CUiAgent::CenterTransform() const
{
    return _mark->RectTransform();
}

std::int64_t CUiAgent::EngineFrame()
{
    return CScheduler::HasCurrent() ? CScheduler::Current().Frame() : 0;
}

void CUiAgent::LateUpdate()
{
    Place();
}

void CUiAgent::Place()
{
    // The markers are placed after the frame's updates, so the camera has already moved.
    if (!PopUpTransform || !CameraController)
    {
        return;
    }
    std::int64_t frame = EngineFrame();
    // Place is public and can run more than once in a frame; the parts still advance by one delta.
    // Without a scheduler the frame stays 0, so they tick on the first call only.
    if (frame != _lastTickFrame)
    {
        _lastTickFrame = frame;
        OnLateUpdate(CScheduler::HasCurrent() ? CScheduler::Current().DeltaTime() : 0.0f);
    }
    vec3 target = PopUpTransform->Transform().Position() + TargetPositionOffset();
    vec3 viewport = CameraController->ScreenPointToViewportPoint(target);
    // The viewport point is a fraction of the root canvas: (0.5, 0.25) on a 1080 by 1920 canvas
    // with its corner at 0 gives (540, 480).
    SRect screen = RootCanvasRect();
    // UI world positions are canvas units: the anchor's point on the screen.
    const vec3 placed(screen.Min + vec2(viewport.x, viewport.y) * screen.Size, 0);
    // An edge mark is kept inside the edge from there. Where the actor, the camera and the screen stand still and
    // nothing else moved the marker, it stays where it was kept rather than going out and back, which would change
    // the HUD every frame of a frozen mission.
    if (placed != _placedAt || Object().Transform().Version() != _placedVersion)
    {
        Object().Transform().SetPosition(placed);
        _placedAt = placed;
        // The side is read from the raw point, before SetPosition can pull the marker inside the
        // edge, where it would look like a centre mark.
        _placedSide = SideOf(_rectTransform->AnchoredPosition());
    }
    SetPosition(_placedSide);
    // Taken after SetPosition, so the marker's own clamping does not count as an outside move on
    // the next frame.
    _placedVersion = Object().Transform().Version();
}

// Picks the edge the point overshoots most. In a 1000 by 1800 area, (600, 950) is 100 past the
// side and 50 past the top, so it is Right. A point exactly on an edge is already off centre, and
// a tie goes to the top or bottom.
EUiAgentPosition CUiAgent::SideOf(vec2 anchored) const
{
    vec2 area = SafeAreaSize();
    float overX = std::abs(anchored.x) - area.x / 2;
    float overY = std::abs(anchored.y) - area.y / 2;
    if (overX < 0 && overY < 0)
    {
        return EUiAgentPosition::Center;
    }
    if (overX > overY)
    {
        return anchored.x < 0 ? EUiAgentPosition::Left : EUiAgentPosition::Right;
    }
    return anchored.y < 0 ? EUiAgentPosition::Bottom : EUiAgentPosition::Top;
}

void CUiAgent::FixPosition(float width, float height, EUiAgentPosition side)
{
    vec2 area = SafeAreaSize();
    vec2 position = _rectTransform->AnchoredPosition();
    // The place is the mark's bottom centre, so x keeps half a width from both sides while y keeps
    // a full height from the top only. A 100 by 100 mark in a 1000 by 1800 area gets x from -450
    // to 450 and y from -900 to 800. The max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow; a mark too big for the area rests on the lower bound.
    position.x = std::clamp(position.x, width / 2 - area.x / 2, std::max(width / 2 - area.x / 2, area.x / 2 - width / 2));
    position.y = std::clamp(position.y, -area.y / 2, std::max(-area.y / 2, area.y / 2 - height));
    _rectTransform->SetAnchoredPosition(KeepClearOfHud(position, vec2(width, height), side, area));
}

vec2 CUiAgent::KeepClearOfHud(vec2 position, vec2 size, EUiAgentPosition side, vec2 area) const
{
    auto* pools = _pools.Get();
    auto* parent = _rectTransform->ParentRect();
    if (!pools || !parent)
    {
        return position;
    }
    // An edge mark stands on its place's bottom centre; a side's arrow moves up and down, the top's and the bottom's
    // across, within the bounds the safe area left it.
    constexpr float Gap = 16;
    const bool upright = side == EUiAgentPosition::Left || side == EUiAgentPosition::Right;
    const SRect mark = SRect::FromMinMax(position - vec2(size.x / 2, 0), position + vec2(size.x / 2, size.y));
    // The HUD's rectangles are in world units, while the mark's place is relative to the parent's
    // centre.
    const vec2 origin = parent->WorldRect().Center();
    std::vector<std::pair<float, float>>& blocked = _blocked;
    blocked.clear();
    for (const SRect& world : pools->KeepClearRects())
    {
        const SRect button{world.Min - origin - vec2(Gap), world.Size + vec2(2 * Gap)};
        const bool across = upright ? button.Min.x < mark.Max().x && mark.Min.x < button.Max().x
                                    : button.Min.y < mark.Max().y && mark.Min.y < button.Max().y;
        if (across)
        {
            // Stored as the places the mark may not take, so its own size is added to the
            // button's. For an upright edge, a padded button from 100 to 200 blocks a mark 50 high
            // from 50 to 200.
            blocked.emplace_back(upright ? button.Min.y - size.y : button.Min.x - size.x / 2,
                                 upright ? button.Max().y : button.Max().x + size.x / 2);
        }
    }
    // Merging looks only at the next stretch, so they must be ordered by their low end.
    std::sort(blocked.begin(), blocked.end());
    float& along = upright ? position.y : position.x;
    const float lowest = upright ? -area.y / 2 : size.x / 2 - area.x / 2;
    const float highest = upright ? area.y / 2 - size.y : area.x / 2 - size.x / 2;
    // Stretches that touch are one: an arrow slid out of one must not land in the next.
    for (std::size_t i = 0; i < blocked.size(); ++i)
    {
        auto [low, high] = blocked[i];
        while (i + 1 < blocked.size() && blocked[i + 1].first <= high)
        {
            high = std::max(high, blocked[++i].second);
        }
        // Standing exactly on an end counts as clear, so a mark slid there is not moved again.
        if (along <= low || along >= high)
        {
            continue;
        }
        const bool lowFits = low >= lowest;
        const bool highFits = high <= highest;
        // Takes the nearer end, the low one on a tie, and the other if the nearer lies out of
        // bounds. In a stretch from 50 to 200, a mark at 100 goes to 50. With neither end in
        // bounds it keeps its place.
        if (lowFits && (!highFits || along - low <= high - along))
        {
            along = low;
        }
        else if (highFits)
        {
            along = high;
        }
        break;
    }
    return position;
}

vec2 CUiAgent::SafeAreaSize() const
{
    auto* parent = _rectTransform->ParentRect();
    return parent ? parent->Rect().Size : RootCanvasRect().Size;
}

SRect CUiAgent::RootCanvasRect() const
{
    auto* canvas = _rectTransform->Canvas();
    if (!canvas)
    {
        return SRect{vec2(0), vec2(1080, 1920)};
    }
    return canvas->RootCanvas().Object().RequireComponent<CRectTransform>().WorldRect();
}

} // namespace Morvik
