#include "engine/widgets/TextWaveAnim.h"

#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/graphics/UiMesh.h"

#include <cmath>
#include <numbers>

namespace OrvaneEngine
{

using namespace Platform;

CTask<> CTextWaveAnim::PlayAnim(CCancellationToken token)
{
    _elapsed = 0;
    _playing = true;
    CScopeGuard rest(
        [this]
        {
            _playing = false;
            _text->SetVerticesDirty();
        });
    const float total = _characterDuration + _characterDelay * static_cast<float>(_text->Glyphs().size());
    while (_elapsed < total && !token.IsCancellationRequested())
    {
        _text->SetVerticesDirty();
        co_await NextFrame();
        // Real time: the wave also runs over a paused game.
        _elapsed += CScheduler::Current().UnscaledDeltaTime();
    }
}

float CTextWaveAnim::ScaleAt(int character) const
{
    float local = (_elapsed - _characterDelay * static_cast<float>(character)) / _characterDuration;
    if (local <= 0 || local >= 1)
    {
        return 1;
    }
    // Up and back down in one half sine.
    float bump = std::sin(local * std::numbers::pi_v<float>);
    return 1 + (_peakScale - 1) * bump;
}

void CTextWaveAnim::ModifyMesh(CUiMesh& mesh)
{
    if (!_playing)
    {
        return;
    }
    for (const auto& glyph : _text->Glyphs())
    {
        if (glyph.Vertex < 0 || static_cast<std::size_t>(glyph.Vertex) + 4 > mesh.Vertices.size())
        {
            continue;
        }
        float scale = ScaleAt(glyph.Character);
        auto first = mesh.Vertices.begin() + glyph.Vertex;
        vec2 centre = (first[0].Position + first[2].Position) * 0.5f;
        for (int corner = 0; corner < 4; ++corner)
        {
            first[corner].Position = centre + (first[corner].Position - centre) * scale;
        }
    }
}

REGISTER_COMPONENT(CTextWaveAnim);

} // namespace OrvaneEngine
