#pragma once

#include "platform/content/Fields.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/missionresult/table/MissionResultsMenuPanelsController.h"

#include <string>

namespace ServerData
{
enum class EValueEntity : int;
}

namespace Morvik
{

/// The sprite of a reward kind's icon.
std::string RewardIconSprite(ServerData::EValueEntity id);
/// The inline icon of a reward kind in rich text.
std::string RewardTextIcon(ServerData::EValueEntity id);
/// The inline headshot icon.
std::string HeadshotTextIcon();

/// One reward total of the success screen: the kind's icon and a short number that counts up, over an underline
/// that fills; claimed rewards fly from it.
class CMissionTotalRewardPanel final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    static constexpr float TextAnimDuration = 0.6f;

    void SetupRewardData(CRewardEntity reward);
    void SetHeadshotPoints(int count);
    void SetActive(bool active);
    ServerData::EValueEntity ValueEntity() const;
    std::string GetRewardTextIcon() const;
    void SetTotalReward(int value);
    void Hide();
    void SetVisibleTotalRewardText();
    void SetFillUnderline(float fill);
    void OnShowAnimationInterrupted();
    Platform::CTask<> TweenTotalRewardText(int from, int to, Platform::CCancellationToken token, bool scaleText, float delay);
    Platform::CTask<> TweenTotalRewardTextOnly(int from, int to, Platform::CCancellationToken token);
    Platform::CTask<> TweenUnderlayTotalRewardText(Platform::CCancellationToken token, float delay);

    bool IsActive() const { return _isActive; }
    int Count() const { return _count; }
    Platform::CObject* TotalParticlesSource() const;

private:
    Platform::CTask<> CountUp(int from, int to, float delay);

    // Set on the panel whose count-up the table's lines count up with.
    Platform::COptionalRef<CMissionResultsMenuPanelsController> _panelsViewController;
    Platform::CRef<OrvaneEngine::CUiComponentText> _totalRewardText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _totalUnderlineImage;
    Platform::COptionalRef<CJumpRectComponent> _totalRewardJumper;
    Platform::CRef<Platform::CRectTransform> _totalParticlesSource;
    bool _isHeadshotPoints = false;
    CRewardEntity _rewardData;
    int _countHeadshotPoints = 0;
    bool _isActive = false;
    int _count = 0;

    AUTHORED_FIELDS(CMissionTotalRewardPanel, _panelsViewController, _totalRewardText, _totalUnderlineImage, _totalRewardJumper,
                    _totalParticlesSource, _isHeadshotPoints)
};

} // namespace Morvik
