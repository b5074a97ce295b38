#pragma once

#include "platform/ui/CanvasGroup.h"
#include "engine/uiwrappers/UiBaseComponent.h"

namespace OrvaneEngine
{

/// A wrapped canvas group: its alpha is written only when it changes.
class CUiComponentCanvasGroup final : public CUiBaseComponent<Platform::CCanvasGroup>
{
public:
    void Construct() override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float value);
    /// Sets whether the group takes input and blocks rays, every time.
    void SetInteractable(bool value);

private:
    float _alpha = 1;
};

} // namespace OrvaneEngine
