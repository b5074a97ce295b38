#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <functional>
#include <string>
#include <vector>

namespace Morvik
{

class CResultReworkAnimationConfig;

/// One cell of the mission-bonus grid: the bonus's name typed out, how often it was earned and what it pays. An empty
/// cell takes no width in its row, so a bonus without a neighbour spans the row.
class CResultReworkBonusEntry final : public Platform::CComponent
{
public:
    void SetActive(bool active);
    void Setup(std::string bonusName, int multiplier, int rewardAmount);
    void SetNameVisibleCharacters(int count);
    void SetMultiplierText(int value);
    void SetRewardText(int value);
    void SetGroupsAlpha(float alpha);
    void Clear();
    void PrepareForAnimation();
    Platform::CTask<> PlayRevealAsync(const CResultReworkAnimationConfig& config, std::function<void()> onRewardCountStart,
                                      Platform::CCancellationToken token);
    void ShowImmediately();

private:
    Platform::CTask<> PlayNameTypewriterAsync(std::string fullName, float duration, Platform::CCancellationToken token);
    Platform::CTask<> FadeGroupsAsync(float duration, Platform::CCancellationToken token);
    Platform::CTask<> CountAsync(int target, float duration, Platform::EEase ease, bool multiplier, Platform::CCancellationToken token);

    Platform::CRef<OrvaneEngine::CUiComponentText> _nameText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _multiplierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardText;
    std::vector<Platform::CRef<Platform::CCanvasGroup>> _fadeGroups;
    Platform::CRef<Platform::CLayoutElement> _layoutElement;
    std::string _bonusName;
    int _multiplierTarget = 0;
    int _rewardTarget = 0;
    int _visibleCharacters = 0;

    AUTHORED_FIELDS(CResultReworkBonusEntry, _nameText, _multiplierText, _rewardText, _fadeGroups, _layoutElement)
};

} // namespace Morvik
