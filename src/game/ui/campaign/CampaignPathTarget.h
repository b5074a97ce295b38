/*
 * Declares the panel that pulses over a mission point, with its authored timing and the tween
 * handles it needs to end the pulse.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/ViewContent.h"

#include <vector>

namespace Morvik
{

class CCampaignPathItem;

/// The target marks on the current mission: rings that grow and fade in turn, without end.
class CCampaignPathTarget final : public CMonoPanel
{
public:
    void SetTarget(const CCampaignPathItem& item);
    void Play();
    void Stop();

private:
    void StopTweens();

    // With these defaults a mark grows from 0.6 to 1.6 while fading from 0.9 to 0 over 1.4 s.
    float _startScale = 0.6f;
    float _endScaleScale = 1.6f;
    float _animationDuration = 1.4f;
    float _startAlpha = 0.9f;
    std::vector<SViewContent> _tags;

    // The loops never finish alone, so their handles are kept for StopTweens.
    std::vector<Platform::CTween> _scaleTweens;
    std::vector<Platform::CTween> _fadeTweens;

    AUTHORED_FIELDS_EXTEND(CCampaignPathTarget, CMonoPanel, _startScale, _endScaleScale, _animationDuration, _startAlpha, _tags)
};

} // namespace Morvik
