/*
 * Separates markup from the characters to show. ParseRichText walks the decoded text and hands
 * what stands between a < and the next > to ApplyTag, which changes the stacks or adds an icon;
 * each character kept is paired with the style on top of the stacks. Text and Styles grow
 * together, so one index serves both, while styles refer to Links and Sprites by index.
 */
#include "platform/ui/text/RichText.h"

#include "platform/core/text/Utf8.h"

#include <charconv>

namespace Platform
{

namespace
{

// The whole text must be a number: 12 is read, 12px is refused.
std::optional<float> ParseTagNumber(std::string_view text)
{
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

std::string_view Unquote(std::string_view value)
{
    // Quotes go only as a matching pair at both ends; the value "star" index=0 ends in 0 and is
    // left for SpriteName.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

/// A sprite tag may carry more after its quoted name (`<sprite="star" index=0>`): the name is what the quotes hold.
std::string_view SpriteName(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
    {
        const std::size_t close = value.find(value.front(), 1);
        if (close != std::string_view::npos)
        {
            return value.substr(1, close - 1);
        }
    }
    return value;
}

/// The markup state while reading: one stack per kind of tag.
struct SRichStacks
{
    std::vector<SColor> Colors;
    std::vector<std::pair<float, float>> Sizes;
    std::vector<float> MonoSpaces;
    std::vector<int> Links;

    SRichStyle Current() const
    {
        SRichStyle style;
        if (!Colors.empty())
        {
            style.Color = Colors.back();
        }
        if (!Sizes.empty())
        {
            style.Size = Sizes.back().first;
            style.RelativeSize = Sizes.back().second;
        }
        if (!MonoSpaces.empty())
        {
            style.MonoSpace = MonoSpaces.back();
        }
        if (!Links.empty())
        {
            style.Link = Links.back();
        }
        return style;
    }
};

/// Applies one tag's content (what stands between the brackets); false when it is not markup.
bool ApplyTag(std::string_view tag, SRichStacks& stacks, SRichText& out)
{
    // A closing tag with nothing open still counts as markup and vanishes from the text.
    auto popIfAny = [](auto& stack)
    {
        if (!stack.empty())
        {
            stack.pop_back();
        }
        return true;
    };
    if (tag == "/color")
    {
        return popIfAny(stacks.Colors);
    }
    if (tag == "/size")
    {
        return popIfAny(stacks.Sizes);
    }
    if (tag == "/mspace")
    {
        return popIfAny(stacks.MonoSpaces);
    }
    if (tag == "/link")
    {
        return popIfAny(stacks.Links);
    }
    auto valueOf = [&](std::string_view prefix) -> std::optional<std::string_view>
    {
        // The strict comparison refuses a tag without a value, such as a bare color=.
        if (tag.size() > prefix.size() && tag.substr(0, prefix.size()) == prefix)
        {
            return Unquote(tag.substr(prefix.size()));
        }
        return std::nullopt;
    };
    if (auto value = valueOf("color="))
    {
        auto color = ParseHexColor(*value);
        if (!color)
        {
            return false;
        }
        stacks.Colors.push_back(*color);
        return true;
    }
    if (auto value = valueOf("size="))
    {
        bool percent = value->ends_with('%');
        auto number = ParseTagNumber(percent ? value->substr(0, value->size() - 1) : *value);
        if (!number || *number <= 0)
        {
            return false;
        }
        // One of the pair is 0: 40 gives (40, 0) and 50% gives (0, 0.5). Pushing both hides an
        // outer size completely, so a percentage inside a fixed size is taken of the text's own
        // size.
        stacks.Sizes.emplace_back(percent ? 0.0f : *number, percent ? *number / 100.0f : 0.0f);
        return true;
    }
    if (auto value = valueOf("mspace="))
    {
        auto number = ParseTagNumber(*value);
        if (!number || *number <= 0)
        {
            return false;
        }
        stacks.MonoSpaces.push_back(*number);
        return true;
    }
    if (auto value = valueOf("link="))
    {
        // Each opening tag adds its own entry, even for an id seen before; closing the link leaves
        // the entry, since styles keep its index.
        out.Links.emplace_back(*value);
        stacks.Links.push_back(static_cast<int>(out.Links.size() - 1));
        return true;
    }
    std::optional<std::string_view> sprite = valueOf("sprite name=");
    if (!sprite)
    {
        sprite = valueOf("sprite=");
    }
    if (sprite)
    {
        sprite = SpriteName(*sprite);
    }
    if (sprite && !sprite->empty())
    {
        out.Sprites.emplace_back(*sprite);
        // The icon takes the colour, size and link open around it, and fills one character so Text
        // and Styles stay equal in length.
        SRichStyle style = stacks.Current();
        style.Sprite = static_cast<int>(out.Sprites.size() - 1);
        out.Text.push_back(InlineSpriteCharacter);
        out.Styles.push_back(style);
        return true;
    }
    return false;
}

} // namespace

SRichText ParseRichText(std::string_view utf8, bool rich)
{
    SRichText out;
    std::u32string text = DecodeUtf8(utf8);
    SRichStacks stacks;
    out.Text.reserve(text.size());
    out.Styles.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (rich && text[i] == U'<')
        {
            std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string::npos)
            {
                std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
                // A refused tag has changed neither stacks nor out, so the < is kept as text and
                // reading goes on one character later: in "a < b <size=20>" the first < is shown
                // and the size tag is still read.
                if (ApplyTag(tag, stacks, out))
                {
                    // The loop's own step then moves past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        out.Text.push_back(text[i]);
        out.Styles.push_back(stacks.Current());
    }
    return out;
}

} // namespace Platform
