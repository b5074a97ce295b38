#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"

#include <optional>
#include <string_view>

namespace Platform
{

/// A colour with straight alpha, each channel 0 to 1. Authored as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct SColor : vec4
{
    SColor() : vec4(1) {}
    SColor(float r, float g, float b, float a = 1) : vec4(r, g, b, a) {}
    SColor(const vec4& value) : vec4(value) {}

    static SColor White() { return {1, 1, 1, 1}; }
    static SColor Clear() { return {0, 0, 0, 0}; }
    SColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The colour as four bytes, red first.
    std::uint32_t ToRgba8() const;
    std::string ToHex() const;
};

/// "#RRGGBB" or "#RRGGBBAA" (the hash may be left out); nothing for anything else.
std::optional<SColor> ParseHexColor(std::string_view text);

template <>
struct SFieldTraits<SColor>
{
    static void Read(SColor& field, const CJson& value, CFieldContext& context);
    static CJson Write(const SColor& field) { return CJson(field.ToHex()); }
    static void Copy(SColor& to, const SColor& from, CFieldContext&) { to = from; }
};

} // namespace Platform
