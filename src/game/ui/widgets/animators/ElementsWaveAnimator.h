#pragma once

#include "platform/content/Fields.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/ViewContent.h"

#include <vector>

namespace Morvik
{

/// The staggered entrance of a list: each element slides up and fades in a moment after the one before.
class CElementsWaveAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Construct() override { _currentElements = _elements; }

    /// Puts every element at its start, hidden.
    void PrepareAnimation();
    Platform::CTask<> PlayAnimation(Platform::CCancellationToken token);
    void AddNewElement(Platform::CCanvasGroup& canvasGroup, Platform::CRectTransform& rectTransform);

private:
    float _startAnimationPosY = -60;
    float _endAnimationPosY = 0;
    float _animateDelay = 0;
    float _animateDuration = 0.35f;
    float _intervalBetweenElements = 0.08f;
    std::vector<SViewContent> _elements;
    std::vector<SViewContent> _currentElements;

    AUTHORED_FIELDS(CElementsWaveAnimator, _startAnimationPosY, _endAnimationPosY, _animateDelay, _animateDuration,
                    _intervalBetweenElements, _elements)
};

} // namespace Morvik
