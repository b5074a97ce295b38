#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

/// A horizontal bar, filled by moving the right anchor of its inner fill rectangle; its value runs from 0 to 1.
class CProgressBar final : public Platform::CComponent
{
public:
    float Value() const { return _value; }
    /// Clamped to 0..1 and shown at once.
    void SetValue(float value);
    /// Moves the bar to the value over the duration, on real time, so it also moves over a frozen game.
    Platform::CTween DoValue(float newValue, float duration);

protected:
    void Awake() override;

private:
    Platform::CRef<Platform::CRectTransform> _progressBar;
    float _value = 0;

    AUTHORED_FIELDS(CProgressBar, _progressBar)
};

} // namespace Morvik
