/*
 * Keeps one scale per letter and applies it to the text's quads in ModifyMesh; changing a scale
 * only stores it and marks the text's vertices dirty.
 */
#include "game/ui/tutorial/TutorialTextLetters.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiMesh.h"
#include "platform/ui/text/UiText.h"

namespace Morvik
{

REGISTER_COMPONENT(CTutorialTextLetters);

void CTutorialTextLetters::Reset(std::size_t letters)
{
    _scales.assign(letters, 1.0f);
    MarkDirty();
}

void CTutorialTextLetters::SetScale(std::size_t letter, float scale)
{
    if (letter >= _scales.size())
    {
        // Letters skipped over get full size: SetScale(2, 0.5) on an empty list gives 1, 1, 0.5.
        _scales.resize(letter + 1, 1.0f);
    }
    _scales[letter] = scale;
    MarkDirty();
}

void CTutorialTextLetters::MarkDirty()
{
    if (auto* text = Object().GetComponent<Platform::CUiText>())
    {
        text->SetVerticesDirty();
    }
}

void CTutorialTextLetters::ModifyMesh(Platform::CUiMesh& mesh)
{
    auto* text = Object().GetComponent<Platform::CUiText>();
    if (!text || _scales.empty())
    {
        return;
    }
    const auto& glyphs = text->Glyphs();
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        const auto& glyph = glyphs[i];
        // Skips glyphs without four vertices in the mesh; they still count in the letter index.
        if (glyph.Vertex < 0 || static_cast<std::size_t>(glyph.Vertex) + 4 > mesh.Vertices.size())
        {
            continue;
        }
        const float scale = ScaleOf(i);
        auto first = mesh.Vertices.begin() + glyph.Vertex;
        // Taken before the loop moves the corners. Edges at x = 10 and 20 scaled by 0.5 become
        // 12.5 and 17.5.
        const Platform::vec2 centre = (first[0].Position + first[2].Position) * 0.5f;
        for (int corner = 0; corner < 4; ++corner)
        {
            first[corner].Position = centre + (first[corner].Position - centre) * scale;
        }
    }
}

} // namespace Morvik
