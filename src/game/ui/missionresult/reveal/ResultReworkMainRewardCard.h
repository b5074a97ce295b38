#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace Morvik
{

class CResultReworkAnimationConfig;

/// One main reward of the reveal: a card that pops in and counts its amount up from 0.
class CResultReworkMainRewardCard final : public Platform::CComponent
{
public:
    void SetActive(bool active);
    void SetReward(int amount);
    void SetAmountText(int amount);
    void SetOfflineVisual(bool isOffline);
    void PrepareForAnimation(const CResultReworkAnimationConfig& config);
    Platform::CTask<> PlayRevealAsync(const CResultReworkAnimationConfig& config, Platform::CCancellationToken token);
    Platform::CTask<> PlayAmountCountUpAsync(const CResultReworkAnimationConfig& config, Platform::CCancellationToken token);
    void ShowImmediately();

    /// Where the flying particles of this card's reward start.
    Platform::CObject& ParticleHolder() { return Object(); }

private:
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    Platform::CRef<Platform::CObject> _noInternetBox;
    bool _isOfflineVisual = false;
    int _targetAmount = 0;

    AUTHORED_FIELDS(CResultReworkMainRewardCard, _canvasGroup, _amountText, _noInternetBox)
};

} // namespace Morvik
