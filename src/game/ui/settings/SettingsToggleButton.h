#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// An on/off switch of the settings: the knob slides to its side and the switch's images turn grey when off.
class CSettingsToggleButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr float OffPosition = 3;
    static constexpr float OnPosition = 97;
    static constexpr float SlideAnimateDuration = 0.08f;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }
    void Construct() override {}

    /// Shows the state at once and calls the callback with every new state the player picks.
    void Initialize(bool state, std::function<void(bool)> onChanged);
    bool State() const { return _state; }
    /// What a press does: flips the state, reports it and slides the knob over.
    void Toggle();

private:
    void Refresh();
    void RefreshMaterial();
    float KnobX() const { return _state ? OnPosition : OffPosition; }
    Platform::CTask<> Slide();
    Platform::CTask<> RefreshMaterialDelayed();

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<Platform::CRectTransform> _knob;
    std::vector<Platform::CRef<Platform::CUiImage>> _greyWhenOff;

    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    std::unique_ptr<Platform::CCancellationSource> _slideCts;
    Platform::CTask<> _slide;
    Platform::CTask<> _materialRefresh;
    std::function<void(bool)> _onChanged;
    bool _state = false;

    AUTHORED_FIELDS(CSettingsToggleButton, _button, _knob, _greyWhenOff)
};

} // namespace Morvik
