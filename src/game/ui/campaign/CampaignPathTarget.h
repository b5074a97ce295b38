#pragma once

#include "game/ui/widgets/ViewContent.h"
#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Morvik
{

class CCampaignPathItem;

/// The target marks on the current mission: rings that grow and fade in turn, without end.
class CCampaignPathTarget final : public Platform::CComponent
{
public:
    Platform::CRectTransform& RectTransform() const;
    Platform::CCanvasGroup& CanvasGroup() const;
    /// Alpha 1 or 0.
    void SetVisible(bool visible);

    void SetTarget(const CCampaignPathItem& item);
    void Play();
    void Stop();

private:
    void StopTweens();

    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::COptionalRef<Platform::CCanvasGroup> _canvasGroup;
    float _startScale = 0.6f;
    float _endScaleScale = 1.6f;
    float _animationDuration = 1.4f;
    float _startAlpha = 0.9f;
    std::vector<SViewContent> _tags;

    std::vector<Platform::CTween> _scaleTweens;
    std::vector<Platform::CTween> _fadeTweens;

    AUTHORED_FIELDS(CCampaignPathTarget, _rectTransform, _canvasGroup, _startScale, _endScaleScale, _animationDuration, _startAlpha, _tags)
};

} // namespace Morvik
