// A text with markup, as a label shows it: parsed, shaped with the game's font (with inline icons of a fixed
// shape) and laid out wrapped in a box, with best fit, and measured. Players' nicknames and the server's texts reach
// labels, so none of this may trust its input.

#include "platform/ui/text/RichText.h"

#include "platform/core/text/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/TextLayout.h"
#include "FuzzSupport.h"

#include <cstdlib>

namespace
{

using namespace Platform;

/// Every shown character has its style, and each style's link and icon name one that was read.
void CheckShape(const SRichText& rich)
{
    if (rich.Styles.size() != rich.Text.size())
    {
        std::abort();
    }
    for (const SRichStyle& style : rich.Styles)
    {
        if (style.Link >= static_cast<int>(rich.Links.size()) || style.Sprite >= static_cast<int>(rich.Sprites.size()))
        {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MorvikFuzz::QuietLog();
    static CFontFace font("RobotoCondensed-Regular", "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf");
    const std::string_view text = MorvikFuzz::TextOf(data, size);

    const std::u32string decoded = DecodeUtf8(text);
    if (DecodeUtf8(EncodeUtf8(decoded)) != decoded)
    {
        std::abort();
    }
    CheckShape(ParseRichText(text, false));

    SRichText rich = ParseRichText(text, true);
    CheckShape(rich);
    CTextLayout layout;
    layout.Shape(std::move(rich), {&font}, [](const std::string& name) { return name.size() % 2 == 0 ? 1.0f : 1.5f; });
    STextSettings settings;
    (void)layout.Layout(SRect{vec2(0), vec2(400, 120)}, settings);
    settings.AutoSize = true;
    settings.Alignment = EAlignment::Center;
    (void)layout.Layout(SRect{vec2(-200, -60), vec2(400, 120)}, settings);
    (void)layout.Measure(36, 0, settings);
    return 0;
}
