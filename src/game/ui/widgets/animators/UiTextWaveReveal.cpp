/*
 * Fades and lifts a text's characters in one after another by altering its mesh whenever the text
 * rebuilds it. Play tweens the progress to 1; each step stores it and marks the vertices dirty,
 * and ModifyMesh turns the stored value into an offset and an alpha per glyph. The hook flag
 * decides whether ModifyMesh touches the mesh at all.
 */
#include "game/ui/widgets/animators/UiTextWaveReveal.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiMesh.h"
#include "platform/ui/text/UiText.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiTextWaveReveal);

void CUiTextWaveReveal::SetRegenerationHooked(bool hooked)
{
    // The mesh modifier is the hook: a regenerated mesh passes through it only while it is hooked.
    _isRegenerationHooked = hooked;
}

void CUiTextWaveReveal::PrepareHidden()
{
    _isWaveActive = true;
    SetRegenerationHooked(true);
    ApplyProgress(0);
}

CTween CUiTextWaveReveal::Play()
{
    _tween.Kill();
    _isWaveActive = true;
    SetRegenerationHooked(true);
    // Reset before the tween is made, because the tween takes _progress as its start value.
    ApplyProgress(0);
    _tween = TweenFloat(*this, _progress, 1.0f, _duration, [this](float progress) { ApplyProgress(progress); })
                 .SetEase(_ease)
                 .SetUnscaled()
                 .OnComplete([this] { FinishWave(); });
    return _tween;
}

void CUiTextWaveReveal::FinishWave()
{
    _isWaveActive = false;
    SetRegenerationHooked(false);
    // With the hook off, this last rebuild leaves the glyphs at their own position and alpha.
    _text->Component().SetVerticesDirty();
}

void CUiTextWaveReveal::ApplyProgress(float progress)
{
    _progress = progress;
    _isApplying = true;
    CScopeGuard done([this] { _isApplying = false; });
    _text->Component().SetVerticesDirty();
}

void CUiTextWaveReveal::ModifyMesh(CUiMesh& mesh)
{
    if (!_isRegenerationHooked)
    {
        return;
    }
    auto& text = _text->Component();
    const auto& glyphs = text.Glyphs();
    int count = 0;
    for (const auto& glyph : glyphs)
    {
        count = std::max(count, glyph.Character + 1);
    }
    if (count == 0)
    {
        return;
    }
    const float softness = _characterSoftness;
    for (const auto& glyph : glyphs)
    {
        if (!glyph.Visible || glyph.Vertex < 0 || static_cast<std::size_t>(glyph.Vertex) + 4 > mesh.Vertices.size())
        {
            continue;
        }
        // With softness 3 and 10 characters, progress 0.5 gives 6.5: character 3 is fully shown,
        // character 5 is at (6.5 - 5) / 3 = 0.5, and character 7 is still hidden. Adding softness
        // to the count lets the last character reach 1 at progress 1.
        const float shown =
            std::clamp((_progress * (softness + static_cast<float>(count)) - static_cast<float>(glyph.Character)) / softness, 0.0f, 1.0f);
        auto first = mesh.Vertices.begin() + glyph.Vertex;
        for (int corner = 0; corner < 4; ++corner)
        {
            first[corner].Position.y -= (1 - shown) * _riseOffset;
            first[corner].Color.a *= shown;
        }
    }
}

void CUiTextWaveReveal::OnDestroy()
{
    _tween.Kill();
    SetRegenerationHooked(false);
}

} // namespace Morvik
