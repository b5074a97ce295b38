#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/text/UiText.h"

#include <vector>

namespace OrvaneEngine
{

/// A wave that runs once along a text: each character in turn swells and settles back, on real time. It sits on
/// the text's object and scales the characters' quads as the text's mesh is built.
class CTextWaveAnim final : public Platform::CComponent, public Platform::IUiMeshModifier
{
public:
    /// Ends when the last character has settled, or at once when the token is cancelled (the text then rests).
    Platform::CTask<> PlayAnim(Platform::CCancellationToken token = {});
    bool IsPlaying() const { return _playing; }

    void ModifyMesh(Platform::CUiMesh& mesh) override;

private:
    float ScaleAt(int character) const;

    Platform::CRef<Platform::CUiText> _text;
    float _peakScale = 1.35f;
    float _characterDuration = 0.24f;
    float _characterDelay = 0.045f;
    float _elapsed = 0;
    bool _playing = false;

    AUTHORED_FIELDS(CTextWaveAnim, _text, _peakScale, _characterDuration, _characterDelay)
};

} // namespace OrvaneEngine
