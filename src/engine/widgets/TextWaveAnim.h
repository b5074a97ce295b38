#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/text/UiText.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/strategies/MenuCurve.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{

class ICtsProvider;

/// Makes the characters of a text pop in one after another, each growing from nothing to full size along a
/// curve. It sits on the text's object and scales each character's quad as the text's mesh is built.
class CTextWaveAnim final : public Platform::CComponent, public Platform::IUiMeshModifier, public OrvaneFramework::IConstructable
{
public:
    void Inject(ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }
    void Construct() override;
    /// Plays the wave once; a new one cancels the one running. Cancelled, it ends with the cancellation and the
    /// characters keep the sizes they had.
    Platform::CTask<> PlayAnim(Platform::CCancellationToken ct = {});
    bool IsPlaying() const { return _playing; }
    /// A character's current scale; 1 for characters the wave has not touched.
    float ScaleOf(std::size_t character) const { return character < _scales.size() ? _scales[character] : 1.0f; }

    void ModifyMesh(Platform::CUiMesh& mesh) override;

protected:
    void OnEnable() override;

private:
    Platform::CTask<> Wave();
    void TriggerOnEnable();
    void ApplyScales() { _richText->SetVerticesDirty(); }

    // Eased in and out, as flat tangents at both ends give.
    SMenuCurve _scaleCurve{Platform::EEase::InOutSine, 0, 1};
    Platform::CRef<Platform::CUiText> _richText;
    float _animationDuration = 2;
    float _charAnimOverlapFactor = 0.8f;
    bool _triggerOnObjectEnable = false;
    bool _ignoreTimeScale = false;
    std::unique_ptr<Platform::CCancellationSource> _cts;
    Platform::CServiceRef<ICtsProvider> _ctsProvider;
    std::vector<float> _scales;
    bool _playing = false;

    AUTHORED_FIELDS(CTextWaveAnim, _scaleCurve, _richText, _animationDuration, _charAnimOverlapFactor, _triggerOnObjectEnable,
                    _ignoreTimeScale)
};

} // namespace OrvaneEngine
