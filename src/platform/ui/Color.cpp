/*
 * Converts colours between float channels, packed bytes, hex text and authored JSON. A field is
 * read from hex text, through ParseHexColor, or from an array of numbers; it is written through
 * ToHex, so a saved colour is rounded to 8 bits per channel.
 */
#include "platform/ui/Color.h"

#include "platform/core/text/Format.h"

namespace Platform
{

namespace
{

std::uint32_t ColorByte(float channel)
{
    // Clamping first keeps the cast within 0 to 255; adding 0.5 rounds to nearest, so 0.5 gives
    // 127.5 + 0.5 = 128.
    float clamped = std::clamp(channel, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(clamped * 255.0f + 0.5f);
}

} // namespace

std::uint32_t SColor::ToRgba8() const
{
    // Red takes the lowest byte, so it comes first in memory on a little-endian machine.
    return ColorByte(r) | (ColorByte(g) << 8) | (ColorByte(b) << 16) | (ColorByte(a) << 24);
}

std::string SColor::ToHex() const
{
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ColorByte(r), ColorByte(g), ColorByte(b), ColorByte(a));
}

std::optional<SColor> ParseHexColor(std::string_view text)
{
    if (text.starts_with('#'))
    {
        text.remove_prefix(1);
    }
    // Both accepted lengths are even, so reading digits in pairs stays in bounds.
    if (text.size() != 6 && text.size() != 8)
    {
        return std::nullopt;
    }
    // Alpha stays 1 when six digits are given: "FF8000" sets 1, 128 / 255 and 0.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        int high = HexDigitValue(text[i]);
        int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
        {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return SColor(channels[0], channels[1], channels[2], channels[3]);
}

void SFieldTraits<SColor>::Read(SColor& field, const CJson& value, CFieldContext& context)
{
    if (value.IsString())
    {
        auto parsed = ParseHexColor(value.AsString());
        if (!parsed)
        {
            Detail::ThrowFieldError(context, "\"" + value.AsString() + "\" is not a colour: write #RRGGBB or #RRGGBBAA");
        }
        field = *parsed;
        return;
    }
    if (value.IsArray() && (value.Size() == 3 || value.Size() == 4))
    {
        for (std::size_t i = 0; i < value.Size(); ++i)
        {
            if (!value[i].IsNumber())
            {
                Detail::ThrowFieldError(context, "a colour's channels are numbers from 0 to 1");
            }
            // Array numbers are stored as given; values out of range are clamped later, when the
            // colour becomes bytes.
            field[static_cast<int>(i)] = value[i].AsFloat();
        }
        if (value.Size() == 3)
        {
            field.a = 1;
        }
        return;
    }
    Detail::ThrowFieldError(context, "expected a colour: #RRGGBB, #RRGGBBAA or [r, g, b, a]");
}

} // namespace Platform
