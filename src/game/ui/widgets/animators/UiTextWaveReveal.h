#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{
class CUiComponentText;
} // namespace OrvaneEngine

namespace Morvik
{

/// Reveals a text character by character, each rising into place as it fades in. While the wave runs, a text
/// that changes keeps the part already revealed.
class CUiTextWaveReveal final : public Platform::CComponent, public Platform::IUiMeshModifier
{
public:
    /// All characters hidden, ready to play.
    void PrepareHidden();
    Platform::CTween Play();
    void ApplyProgress(float progress);
    void FinishWave();
    float Progress() const { return _progress; }
    bool IsWaveActive() const { return _isWaveActive; }

    void ModifyMesh(Platform::CUiMesh& mesh) override;

protected:
    void OnDestroy() override;

private:
    void SetRegenerationHooked(bool hooked);

    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    float _characterSoftness = 3;
    float _duration = 0.5f;
    float _riseOffset = 24;
    Platform::EEase _ease = Platform::EEase::Linear;

    bool _isRegenerationHooked = false;
    bool _isWaveActive = false;
    bool _isApplying = false;
    float _progress = 0;
    Platform::CTween _tween;

    AUTHORED_FIELDS(CUiTextWaveReveal, _text, _characterSoftness, _duration, _riseOffset, _ease)
};

} // namespace Morvik
