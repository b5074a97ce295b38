#pragma once

#include "platform/ui/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// The markup that applies to one character of a rich text.
struct SRichStyle
{
    std::optional<SColor> Color;
    /// Canvas units; 0 keeps the text's own size.
    float Size = 0;
    /// A size given as a fraction of the text's own size (a percent tag); 0 when not.
    float RelativeSize = 0;
    /// Every character takes this advance, in canvas units, centred in it; 0 when not monospaced.
    float MonoSpace = 0;
    /// Index into SRichText::Links, or -1.
    int Link = -1;
    /// Index into SRichText::Sprites for an inline icon, or -1.
    int Sprite = -1;
};

/// Text with its markup taken out: the characters shown, each with its style.
struct SRichText
{
    std::u32string Text;
    std::vector<SRichStyle> Styles;
    std::vector<std::string> Links;
    std::vector<std::string> Sprites;
};

/// The character that stands for an inline icon in SRichText::Text.
inline constexpr char32_t InlineSpriteCharacter = U'\uFFFC';

/// Reads <color=#RRGGBB[AA]>, <size=N> or <size=N%>, <mspace=N>, <link="id">, each closed by its </...> tag,
/// and <sprite name="x">. Anything else between angle brackets is shown as it stands; without rich, nothing is read.
SRichText ParseRichText(std::string_view utf8, bool rich = true);

} // namespace Platform
