/*
 * Runs a wave over a text by keeping one scale per character and redrawing the text as the scales
 * change. PlayAnim cancels the wave before it and starts Wave, which updates the scales each frame
 * and marks the vertices dirty. ModifyMesh then applies those scales to the glyph quads when the
 * mesh is built.
 */
#include "engine/widgets/TextWaveAnim.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/ui/graphics/UiMesh.h"
#include "engine/cancellation/CtsProvider.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace TextWaveDetail
{

/// Characters, not bytes: the UTF-8 continuation bytes are left out.
std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
    {
        // Continuation bytes have the form 10xxxxxx, so a two-byte character counts once.
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace TextWaveDetail

void CTextWaveAnim::Construct()
{
    TriggerOnEnable();
}

void CTextWaveAnim::OnEnable()
{
    TriggerOnEnable();
}

void CTextWaveAnim::TriggerOnEnable()
{
    // Enabling may come before injection; the provider is then unset and Construct makes the call
    // instead.
    if (_triggerOnObjectEnable && _ctsProvider)
    {
        PlayAnim(_ctsProvider->Token()).Forget();
    }
}

CTask<> CTextWaveAnim::PlayAnim(CCancellationToken ct)
{
    if (_cts)
    {
        _cts->Cancel();
    }
    // Linked, so either the caller's token or the next PlayAnim ends this wave.
    _cts = CCancellationSource::CreateLinked({ct});
    co_await Wave().CancelledBy(_cts->Token());
}

CTask<> CTextWaveAnim::Wave()
{
    _playing = true;
    CScopeGuard stopped([this] { _playing = false; });
    co_await EndOfFrame();
    const std::size_t count = TextWaveDetail::CodePoints(_richText->Text());
    _scales.assign(count, 0.0f);
    ApplyScales();
    // An empty text would otherwise divide by zero.
    const float each = count > 0 ? _animationDuration / static_cast<float>(count) : _animationDuration;
    float elapsed = 0;
    while (elapsed < _animationDuration)
    {
        auto& scheduler = CScheduler::Current();
        elapsed += _ignoreTimeScale ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime();
        for (std::size_t i = 0; i < count; ++i)
        {
            // With 10 characters, 2 seconds and a factor of 0.8, each takes 0.2 seconds and
            // character 3 grows from 0.48 to 0.68.
            float start = each * static_cast<float>(i) * _charAnimOverlapFactor;
            if (start <= elapsed && elapsed <= start + each)
            {
                _scales[i] = _scaleCurve.Evaluate((elapsed - start) / each);
            }
            else if (elapsed > start + each)
            {
                // A long frame can step past the end of the curve, so the full size is set
                // outright.
                _scales[i] = 1;
            }
        }
        ApplyScales();
        co_await NextFrame();
    }
}

void CTextWaveAnim::ModifyMesh(CUiMesh& mesh)
{
    if (_scales.empty())
    {
        return;
    }
    for (const auto& glyph : _richText->Glyphs())
    {
        // A quad needs four vertices inside the mesh; glyphs without them are skipped.
        if (glyph.Vertex < 0 || static_cast<std::size_t>(glyph.Vertex) + 4 > mesh.Vertices.size())
        {
            continue;
        }
        float scale = ScaleOf(static_cast<std::size_t>(glyph.Character));
        auto first = mesh.Vertices.begin() + glyph.Vertex;
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre and the glyph
        // grows in place.
        vec2 centre = (first[0].Position + first[2].Position) * 0.5f;
        for (int corner = 0; corner < 4; ++corner)
        {
            first[corner].Position = centre + (first[corner].Position - centre) * scale;
        }
    }
}

REGISTER_COMPONENT(CTextWaveAnim);

} // namespace OrvaneEngine
