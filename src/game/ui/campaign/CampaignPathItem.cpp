/*
 * Shows one mission as a point on the campaign path, with its boss or normal look, the path piece
 * that joins it to the point before, and an optional poster beside it. SetMission resets
 * everything and paints the mission's state, so DrawJoin, SetPoster and MarkAsLastBossMission have
 * to come after it. DrawJoin picks the column from the previous item's column, so items must be
 * joined in path order. PlayCompleteAnimation later replays the change from locked to open on the
 * same widgets, using the path piece that DrawJoin remembered.
 */
#include "game/ui/campaign/CampaignPathItem.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "data/campaign/MissionConfig.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/campaign/IMission.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionPoster;
using ServerData::EMissionType;

REGISTER_COMPONENT(CCampaignPathItem);

namespace Detail
{

void ShowObject(CRectTransform& rect, bool shown)
{
    rect.Object().SetActive(shown);
}

void SetUniformScale(CRectTransform& rect, float scale)
{
    rect.Object().Transform().SetLocalScale(vec3(scale, scale, 1));
}

} // namespace Detail

bool CCampaignPathItem::IsBoss() const
{
    return _mission && _mission->Type() == EMissionType::Bosses;
}

// Counts from one: the mission with index 0 is tier 1, and 0 means that no mission is set.
int CCampaignPathItem::Tier() const
{
    return _mission ? _mission->Index() + 1 : 0;
}

CRectTransform& CCampaignPathItem::MissionTargetTagHolder() const
{
    return IsBoss() ? *_bossMissionTargetTagHolder : *_normalMissionTargetTagHolder;
}

CRectTransform& CCampaignPathItem::CurrentPointsHolder() const
{
    return _mission && _mission->Type() == EMissionType::Normal ? *_normalMissionHolder : *_bossMissionHolder;
}

// The mission must not be null, since its config is read at once. Cleanup comes before the repaint
// because RepaintCompletedMission only switches tags on and would leave those of an earlier
// mission showing.
void CCampaignPathItem::SetMission(std::shared_ptr<IMission> mission)
{
    _mission = std::move(mission);
    Cleanup(true);
    _missionPathIcon->SetMission(&_mission->GetServerConfig());
    RepaintCompletedMission(_mission->IsUnlocked(), _mission->IsComplete());
}

// Resets the point's look. With false, the path piece, the last boss mark and the side posters
// stay, which lets AnimateComplete repaint the point while its path remains in place.
void CCampaignPathItem::Cleanup(bool clearAlsoPaths)
{
    Detail::SetUniformScale(*_normalMissionHolder, 1.15f);
    Detail::ShowObject(*_normalMissionHolder, false);
    Detail::ShowObject(*_normalMissionCompletedTag, false);
    Detail::ShowObject(*_normalMissionActiveTag, false);
    if (auto* locked = _normalMissionLockedTag.Get())
    {
        Detail::ShowObject(*locked, false);
    }
    Detail::ShowObject(*_bossMissionCompletedTag, false);
    Detail::ShowObject(*_bossMissionActiveTag, false);
    Detail::SetUniformScale(*_bossMissionHolder, 1);
    Detail::ShowObject(*_bossMissionHolder, false);
    _bossMissionWantedIcon->SceneObject().SetActive(false);
    if (auto* skull = _bossMissionSkullSwapper.Get())
    {
        skull->Object().SetActive(true);
    }
    _currentActiveTag = nullptr;
    if (!clearAlsoPaths)
    {
        return;
    }
    _isLastBossMission = false;
    Detail::ShowObject(*_pathHolder, false);
    for (const auto& pattern : _pathPatterns)
    {
        pattern.Root().SetActive(false);
    }
    _currentPathRoot = nullptr;
    _pathFillImage = nullptr;
    for (auto* poster : {_optionalPosterRight.Get(), _optionalPosterLeft.Get()})
    {
        if (poster)
        {
            poster->Object().SetActive(false);
        }
    }
}

// Shows the holder and at most one state tag; complete wins over unlocked. It hides nothing, so
// callers run Cleanup first.
void CCampaignPathItem::RepaintCompletedMission(bool isUnlocked, bool isComplete)
{
    const bool boss = IsBoss();
    auto& holder = boss ? *_bossMissionHolder : *_normalMissionHolder;
    auto& completedTag = boss ? *_bossMissionCompletedTag : *_normalMissionCompletedTag;
    auto& activeTag = boss ? *_bossMissionActiveTag : *_normalMissionActiveTag;
    if (boss)
    {
        if (auto* skull = _bossMissionSkullSwapper.Get())
        {
            skull->SetSprite(isComplete ? 1 : 0);
        }
    }
    // Kept in every state, even when the tag stays hidden, so that Select can light up a completed
    // or locked point too.
    _currentActiveTag = &activeTag.Object();
    Detail::ShowObject(holder, true);
    if (isComplete)
    {
        Detail::ShowObject(completedTag, true);
    }
    else if (isUnlocked)
    {
        Detail::ShowObject(activeTag, true);
    }
    else if (auto* locked = _normalMissionLockedTag.Get(); locked && !boss)
    {
        // Only a locked point shows the padlock: an open one keeps its own look while another mode is chosen.
        Detail::ShowObject(*locked, true);
    }
}

// Columns a path may step to from this one. The path moves exactly one column per floor, so the
// outer columns 0 and 3 have a single way on.
std::vector<int> CCampaignPathItem::GetNeighbours(int cell)
{
    switch (cell)
    {
    case 0:
        return {1};
    case 1:
        return {0, 2};
    case 2:
        return {1, 3};
    case 3:
        return {2};
    default:
        return {1};
    }
}

// Places the point and draws its joining piece. Without a previous item it may start in any column
// and gets no piece. Example: from column 2 the choice is 1 or 3; if 1 is drawn, the previous
// point lies to the right, so the holder is mirrored to -1 and the pattern's right side position
// is used.
void CCampaignPathItem::DrawJoin(const CCampaignPathItem* previous)
{
    if (!previous)
    {
        SetCellPosition(_random->Next(0, CountCells));
        return;
    }
    const auto neighbours = GetNeighbours(previous->CellIndex());
    SetCellPosition(neighbours[_random->Next(0, static_cast<int>(neighbours.size()))]);
    Detail::ShowObject(*_pathHolder, true);
    if (_pathPatterns.empty())
    {
        return;
    }
    const auto& pattern = _pathPatterns[_random->Next(0, static_cast<int>(_pathPatterns.size()))];
    pattern.Root().SetActive(true);
    _currentPathRoot = &pattern.Root();
    _pathFillImage = &pattern.FillImage();
    // Reads the mission, so a join drawn before SetMission would look locked.
    _pathFillImage->SetFillAmount(_mission && _mission->IsUnlocked() ? 1.0f : 0.0f);
    const bool previousIsLeft = previous->CellIndex() < _cellIndex;
    _pathHolder->Object().Transform().SetLocalScale(vec3(previousIsLeft ? 1.0f : -1.0f, 1, 1));
    auto& pieceRect = CRectTransform::Of(pattern.Root());
    pieceRect.SetAnchoredPosition({previousIsLeft ? pattern.LeftSidePosX() : pattern.RightSidePosX(), pieceRect.AnchoredPosition().y});
}

// Column 0 stands one step in and column 3 four steps in. Only x changes here; the height is set
// on another transform by SetFloorPosition.
void CCampaignPathItem::SetCellPosition(int cell)
{
    _cellIndex = cell;
    _rootTransform->SetAnchoredPosition({_spaceStep * static_cast<float>(cell + 1), _rootTransform->AnchoredPosition().y});
}

void CCampaignPathItem::SetFloorPosition(float y)
{
    _mainTransform->SetAnchoredPosition({0, y});
}

// The index must not be negative: the cast to an unsigned type would turn it into a huge number.
void CCampaignPathItem::SetSiblingIndex(int index)
{
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
}

// Needs a mission. Without a remote config it falls back to variant 0.
const ServerData::CMissionId& CCampaignPathItem::ShownMissionId() const
{
    const int variant = _remoteConfig ? _remoteConfig->GetValue(ERemoteConfigKey::MissionCampaignVariant).IntValue : 0;
    return CMissionPathIcon::ShownMissionId(_mission->GetServerConfig(), variant);
}

EMissionPoster CCampaignPathItem::GetCampaignPoster() const
{
    if (!_mission || _mission->GetServerConfig().MissionIds().empty())
    {
        return EMissionPoster::None;
    }
    return ShownMissionId().Poster();
}

// An empty result means that no sprite is configured for the poster, and callers then show none.
std::string CCampaignPathItem::GetPosterSprite(EMissionPoster poster) const
{
    const auto* config = _resourceConfigs->MissionPosters.Find(poster);
    return config ? config->Sprite : std::string();
}

void CCampaignPathItem::SetPoster(const CCampaignPathItem* previous, const CCampaignPathItem* next)
{
    (void)previous;
    (void)next;
    auto* right = _optionalPosterRight.Get();
    auto* left = _optionalPosterLeft.Get();
    if (!right || !left)
    {
        return;
    }
    right->Object().SetActive(false);
    left->Object().SetActive(false);
    const bool enabled = _remoteConfig && _remoteConfig->GetValue(ERemoteConfigKey::CampaignMapPostersEnabled).BoolValue;
    const auto poster = GetCampaignPoster();
    const auto sprite = GetPosterSprite(poster);
    if (!enabled || poster == EMissionPoster::None || sprite.empty())
    {
        return;
    }
    // A point in the last column has its poster on the left, others on the right, so the column
    // must be settled before this call.
    auto* shown = _cellIndex == 3 ? left : right;
    shown->SetSpriteName(sprite);
    // The tilt is decoration, so it comes from the global source rather than the chapter's layout.
    const float angle = CRandomSource::Global().Range(_optionalPosterMinRotation, _optionalPosterMaxRotation);
    shown->Object().Transform().SetLocalEulerAngles(vec3(0, 0, angle));
    shown->Object().SetActive(true);
}

// Enlarges the boss holder and hides the side posters in favour of the wanted icon. A later
// SetPoster could bring a side poster back, so this goes last.
void CCampaignPathItem::MarkAsLastBossMission()
{
    _isLastBossMission = true;
    Detail::SetUniformScale(*_bossMissionHolder, 1.6f);
    const auto sprite = GetPosterSprite(GetCampaignPoster());
    if (GetCampaignPoster() != EMissionPoster::None && !sprite.empty())
    {
        _bossMissionWantedIcon->SetSprite(CUiSystem::Current().Sprites().Find(sprite));
        _bossMissionWantedIcon->SceneObject().SetActive(true);
    }
    else
    {
        _bossMissionWantedIcon->SceneObject().SetActive(false);
    }
    for (auto* poster : {_optionalPosterRight.Get(), _optionalPosterLeft.Get()})
    {
        if (poster)
        {
            poster->Object().SetActive(false);
        }
    }
}

void CCampaignPathItem::Select()
{
    if (_currentActiveTag)
    {
        _currentActiveTag->SetActive(true);
    }
}

void CCampaignPathItem::Unselect()
{
    if (_currentActiveTag)
    {
        _currentActiveTag->SetActive(false);
    }
}

void CCampaignPathItem::PlayCompleteAnimation(std::function<void()> onComplete, std::function<void()> onLazyComplete)
{
    // A point drawn without a joining piece has nothing to fill, so onComplete runs before this
    // call returns.
    if (!_currentPathRoot || !_pathFillImage)
    {
        if (onComplete)
        {
            onComplete();
        }
        return;
    }
    AnimateComplete(std::move(onComplete), std::move(onLazyComplete)).OwnedBy(*this).Forget();
}

// The callbacks are taken by value because they must outlive the suspensions below. onComplete
// runs once the path is full, after about 0.85 s (0.5 delay plus 0.35 fill), and onLazyComplete
// after the closing pulse.
CTask<> CCampaignPathItem::AnimateComplete(std::function<void()> onComplete, std::function<void()> onLazyComplete)
{
    const bool lastBoss = _isLastBossMission;
    Cleanup(false);
    Unselect();
    // Paints the point as locked while the path fills, whatever the mission's real state is.
    RepaintCompletedMission(false, false);
    if (lastBoss)
    {
        // Cleanup has put the boss scale back to 1 and hidden the wanted icon, so the mark is
        // applied again after each repaint.
        MarkAsLastBossMission();
    }
    _currentPathRoot->SetActive(true);
    auto* fill = _pathFillImage.Get();
    fill->SetFillAmount(0);
    co_await TweenFloat(*this, 0, 1, 0.35f, [fill](float amount) { fill->SetFillAmount(amount); }).SetDelay(0.5f).SetUnscaled();
    // Clears the locked look first; otherwise the padlock would stay on beside the active tag.
    Cleanup(false);
    RepaintCompletedMission(true, false);
    Select();
    if (lastBoss)
    {
        MarkAsLastBossMission();
    }
    if (onComplete)
    {
        onComplete();
    }
    auto& holder = CurrentPointsHolder();
    // Two yoyo loops go out and back, so the holder ends at the scale it started from, such as
    // 1.15 for a normal point.
    co_await TweenScale(holder.Object().Transform(), 1.3f, 0.2f).SetLoops(2, ELoopType::Yoyo).SetEase(EEase::InOutSine).SetUnscaled();
    if (onLazyComplete)
    {
        onLazyComplete();
    }
}

} // namespace Morvik
