/*
 * Holds the component that shows one mission on the campaign path, plus the small type that pairs
 * a piece of path with the image filling along it. An item gets its services from Inject, its
 * mission from SetMission and its generator from SetRandom, while DrawJoin works from the item
 * below it. The preview of locked chapters reuses the pattern type and GetNeighbours, so a change
 * to either reaches that preview too. The target marks attach themselves through
 * MissionTargetTagHolder.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/RandomSource.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionId.h"
#include "game/ui/campaign/MissionPathIcon.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Morvik
{

class IMission;
class CResourceConfigs;
class IRemoteConfig;

/// One way the path may run from the point below to this one: the piece and the image that fills along it.
class SPathPattern
{
public:
    // Both accessors are const yet hand out mutable scene objects, which is how the preview can
    // switch on and fill a piece it holds by const reference. The two references are followed
    // without a check, so they must be set first.
    Platform::CObject& Root() const { return _root->Object(); }
    Platform::CUiImage& FillImage() const { return *_fillImage; }
    float LeftSidePosX() const { return _leftSidePosX; }
    float RightSidePosX() const { return _rightSidePosX; }

private:
    Platform::CRef<Platform::CRectTransform> _root;
    Platform::CRef<Platform::CUiImage> _fillImage;
    // The preview uses the left value when the point below stands in a lower column than this one,
    // and the right value otherwise, equal columns included.
    float _leftSidePosX = 0;
    float _rightSidePosX = 0;

    AUTHORED_FIELDS(SPathPattern, _root, _fillImage, _leftSidePosX, _rightSidePosX)
};

/// One mission on the campaign path: its point (a ring, or the wanted skull of a boss) on its floor and column,
/// done, open or locked, and the piece of path that leads up to it from the mission before.
class CCampaignPathItem final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    // Columns run from 0 to 2. The preview passes this count as the exclusive upper bound when it
    // draws the first point's column.
    static constexpr int CountCells = 3;
    static constexpr float SpaceStep = 75;

    // Keeps the addresses of both services instead of copies, so the caller has to keep them alive
    // while the item uses them.
    void Inject(IRemoteConfig& remoteConfig, const CResourceConfigs& resourceConfigs)
    {
        _remoteConfig = &remoteConfig;
        _resourceConfigs = &resourceConfigs;
    }

    void SetMission(std::shared_ptr<IMission> mission);
    void SetRandom(Platform::CRandomSource& random) { _random = &random; }
    void SetFloorPosition(float y);
    void SetCellPosition(int cell);
    // Static so that the preview items can call it without a campaign item. They index into the
    // result with a random number and no check for an empty list, so every column in use needs at
    // least one neighbour.
    static std::vector<int> GetNeighbours(int cell);
    /// Picks this point's column from the one below and lays the path piece between them.
    void DrawJoin(const CCampaignPathItem* previous);
    void SetPoster(const CCampaignPathItem* previous, const CCampaignPathItem* next);
    void SetSiblingIndex(int index);
    void MarkAsLastBossMission();
    void RepaintCompletedMission(bool isUnlocked, bool isComplete);
    void Cleanup(bool clearAlsoPaths);
    void Select();
    void Unselect();
    /// The path piece fills up to this point, then the point opens and pulses.
    void PlayCompleteAnimation(std::function<void()> onComplete, std::function<void()> onLazyComplete);
    ServerData::EMissionPoster GetCampaignPoster() const;

    // CCampaignPathTarget makes itself a child of this holder and copies its local scale, so
    // moving or scaling the holder changes the marks as well.
    Platform::CRectTransform& MissionTargetTagHolder() const;
    Platform::CRectTransform& CurrentPointsHolder() const;
    float PositionY() const { return _mainTransform->AnchoredPosition().y; }
    int Tier() const;
    // Reads 0 until a column is set, which looks the same as a point that really stands in column
    // 0.
    int CellIndex() const { return _cellIndex; }
    // Returns the item's own pointer by reference; it is null until a mission is set, and a caller
    // that needs the mission for longer should copy the pointer.
    const std::shared_ptr<IMission>& Mission() const { return _mission; }

private:
    bool IsBoss() const;
    std::string GetPosterSprite(ServerData::EMissionPoster poster) const;
    const ServerData::CMissionId& ShownMissionId() const;
    // The callbacks come by value because a task can outlast the call that started it, and
    // references to the caller's functions could dangle by then.
    Platform::CTask<> AnimateComplete(std::function<void()> onComplete, std::function<void()> onLazyComplete);

    float _spaceStep = 100;
    Platform::CRef<Platform::CRectTransform> _rootTransform;
    Platform::CRef<Platform::CRectTransform> _mainTransform;
    Platform::CRef<Platform::CRectTransform> _normalMissionHolder;
    Platform::CRef<Platform::CRectTransform> _normalMissionCompletedTag;
    Platform::CRef<Platform::CRectTransform> _normalMissionActiveTag;
    Platform::CRef<Platform::CRectTransform> _normalMissionTargetTagHolder;
    /// The padlock over a normal point that is not open yet.
    Platform::COptionalRef<Platform::CRectTransform> _normalMissionLockedTag;
    Platform::CRef<CMissionPathIcon> _missionPathIcon;
    Platform::CRef<Platform::CRectTransform> _bossMissionHolder;
    Platform::CRef<Platform::CRectTransform> _bossMissionCompletedTag;
    Platform::CRef<Platform::CRectTransform> _bossMissionActiveTag;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _bossMissionWantedIcon;
    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _bossMissionSkullSwapper;
    Platform::CRef<Platform::CRectTransform> _bossMissionTargetTagHolder;
    Platform::CRef<Platform::CRectTransform> _pathHolder;
    std::vector<SPathPattern> _pathPatterns;
    Platform::COptionalRef<Platform::CUiImage> _optionalPosterRight;
    Platform::COptionalRef<Platform::CUiImage> _optionalPosterLeft;
    float _optionalPosterMinRotation = -8;
    float _optionalPosterMaxRotation = 8;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    // From here on the fields are runtime state, filled by code and therefore absent from the
    // authored list below.
    Platform::CRef<Platform::CObject> _currentPathRoot;
    Platform::CRef<Platform::CObject> _currentActiveTag;
    // Not owned; the generator must outlive every draw made through it.
    Platform::CRandomSource* _random = nullptr;
    std::shared_ptr<IMission> _mission;
    Platform::CRef<Platform::CUiImage> _pathFillImage;
    bool _isLastBossMission = false;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    int _cellIndex = 0;

    AUTHORED_FIELDS(CCampaignPathItem, _spaceStep, _rootTransform, _mainTransform, _normalMissionHolder, _normalMissionCompletedTag,
                    _normalMissionActiveTag, _normalMissionTargetTagHolder, _normalMissionLockedTag, _missionPathIcon, _bossMissionHolder,
                    _bossMissionCompletedTag, _bossMissionActiveTag, _bossMissionWantedIcon, _bossMissionSkullSwapper,
                    _bossMissionTargetTagHolder, _pathHolder, _pathPatterns, _optionalPosterRight, _optionalPosterLeft,
                    _optionalPosterMinRotation, _optionalPosterMaxRotation)
};

} // namespace Morvik
