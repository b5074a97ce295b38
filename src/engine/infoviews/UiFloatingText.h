#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <string>

namespace OrvaneEngine
{

/// A short text that rises from a canvas point and fades out.
class CUiFloatingText final : public Platform::CComponent, public OrvaneFramework::IInitializable
{
public:
    void Initialize() override { _text->SetValue(std::string()); }
    void Play(Platform::vec2 screenPos, const std::string& textContent, const Platform::SColor& color, float blendDuration);
    /// Its fade is still running.
    bool IsAlive() const { return _currentTween && _currentTween->IsActive(); }

private:
    Platform::CRef<CUiComponentText> _text;
    std::optional<Platform::CTween> _currentTween;

    AUTHORED_FIELDS(CUiFloatingText, _text)
};

} // namespace OrvaneEngine
