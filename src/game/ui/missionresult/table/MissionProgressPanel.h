#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/widgets/ViewContent.h"

#include <string>

namespace ServerData
{
enum class EValueEntity : int;
}

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CResourceConfigs;

/// One line of the won mission's reward table: a label, the reward it brought, a pop-in and a count-up. The lines
/// are pooled copies of a template or fixed lines that are set up again for each result.
class CMissionProgressPanel : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation);
    void Initialize() override;

    void RepaintLabel();
    void ResetView();
    virtual void SetValue(int value);
    /// Pops the line in after the delay; done once the pop-in has started.
    Platform::CTask<> PlayAnimation(float delay, Platform::CCancellationToken token);
    /// Counts the reward up from 0; nothing for a line without a reward.
    Platform::CTask<> AnimateRewardValue(float duration, Platform::CCancellationToken token);
    void InterruptAnimation();

    const std::string& Label() const { return _labelKey; }
    int RewardCount() const { return _rewardCount; }
    OrvaneEngine::CUiComponentText& LabelText() const { return *_labelText; }
    OrvaneEngine::CUiComponentText& RewardText() const { return *_rewardText; }

protected:
    void SetReward(ServerData::EValueEntity id, int count);
    void SetLabelKey(std::string key) { _labelKey = std::move(key); }
    void SetRewardCount(int count) { _rewardCount = count; }
    OrvaneEngine::ITranslation& Translation() const { return *_translation; }

private:
    SViewContent _viewContent;
    Platform::CRef<OrvaneEngine::CUiComponentText> _labelText;
    Platform::CRef<CJumpRectComponent> _rewardJumper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardText;

    std::string _rewardIcon;
    int _rewardCount = 0;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::string _labelKey;

    AUTHORED_FIELDS(CMissionProgressPanel, _viewContent, _labelText, _rewardJumper, _rewardText)
};

} // namespace Morvik
