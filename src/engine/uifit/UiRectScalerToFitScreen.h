#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace OrvaneEngine
{

/// Shrinks a panel that would stick out of its canvas, evenly, each time it is enabled; a panel that fits
/// gets its full scale back.
class CUiRectScalerToFitScreen final : public Platform::CComponent
{
protected:
    void OnEnable() override;

private:
    bool Fits() const;

    bool _considerWidth = true;
    bool _considerHeight = true;
    Platform::COptionalRef<Platform::CRectTransform> _canvasRect;
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;

    AUTHORED_FIELDS(CUiRectScalerToFitScreen, _considerWidth, _considerHeight)
};

} // namespace OrvaneEngine
