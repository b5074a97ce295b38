#include "platform/core/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/UiText.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

namespace
{

CUiText& MakeText(CUiBench& bench, CObject& canvas, vec2 size, const std::string& value, float fontSize = 40)
{
    CObject& object = bench.MakeBox(canvas, "Text", {0, 0}, size);
    auto& text = object.AddComponent<CUiText>();
    text.SetFontSize(fontSize);
    text.SetText(value);
    return text;
}

std::u32string LineText(CUiText& text, std::size_t line)
{
    const auto& layout = text.Layout();
    const auto& record = layout.Lines.at(line);
    return text.ShownText().substr(static_cast<std::size_t>(record.FirstCharacter), static_cast<std::size_t>(record.CharacterCount));
}

} // namespace

TEST(UiRichText, TagsStyleCharactersAndUnknownMarkupStaysText)
{
    SRichText parsed = ParseRichText("a<color=#FF0000>bc</color><size=50%>d</size><mspace=20>12</mspace><link=\"shop\">buy</link>"
                                     "<sprite name=\"coin\"><b>x</b><color=oops>");
    EXPECT_EQ(parsed.Text, U"abcd12buy\uFFFC<b>x</b><color=oops>");
    ASSERT_EQ(parsed.Styles.size(), parsed.Text.size());
    EXPECT_FALSE(parsed.Styles[0].Color);
    ASSERT_TRUE(parsed.Styles[1].Color);
    EXPECT_EQ(parsed.Styles[1].Color->ToHex(), "#FF0000FF");
    EXPECT_FALSE(parsed.Styles[3].Color);
    EXPECT_FLOAT_EQ(parsed.Styles[3].RelativeSize, 0.5f);
    EXPECT_FLOAT_EQ(parsed.Styles[4].MonoSpace, 20);
    EXPECT_EQ(parsed.Styles[6].Link, 0);
    EXPECT_EQ(parsed.Links, std::vector<std::string>{"shop"});
    EXPECT_EQ(parsed.Styles[9].Sprite, 0);
    EXPECT_EQ(parsed.Sprites, std::vector<std::string>{"coin"});
    // What follows a sprite's quoted name is no part of the name.
    EXPECT_EQ(ParseRichText("<sprite=\"coin\" index=0>x").Sprites, std::vector<std::string>{"coin"});
    // Without rich text nothing is read.
    EXPECT_EQ(ParseRichText("<color=#FF0000>x</color>", false).Text, U"<color=#FF0000>x</color>");
    // Broken UTF-8 shows a replacement character instead of swallowing what follows.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82z\xF0"), U"a\uFFFDz\uFFFD");
    // An overlong '<' is two broken bytes, never the start of a tag that a check of the bytes would not have seen.
    EXPECT_EQ(ParseRichText("\xC0\xBC"
                            "color=#FF0000>x")
                  .Text,
              U"\uFFFD\uFFFDcolor=#FF0000>x");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80\xF4\x90\x80\x80"), U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Việt 你好 नमस्ते")), "Việt 你好 नमस्ते");
}

TEST(UiText, WrapsAtSpacesBetweenCjkCharactersAndAtLineBreaks)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto& words = MakeText(bench, canvas, {250, 400}, "alpha beta gamma delta\nepsilon");
    // Each line ends after a space, never inside a word; the line break starts a line of its own.
    ASSERT_GE(words.Layout().Lines.size(), 3u);
    for (std::size_t line = 0; line + 1 < words.Layout().Lines.size(); ++line)
    {
        std::u32string shown = LineText(words, line);
        EXPECT_TRUE(shown.back() == U' ' || shown.back() == U'\n') << EncodeUtf8(shown);
        EXPECT_LE(words.Layout().Lines[line].Width, 250.5f);
    }
    EXPECT_EQ(LineText(words, words.Layout().Lines.size() - 1), U"epsilon");

    auto& cjk = MakeText(bench, canvas, {200, 400}, "日本語の文章は空白なしで折り返す。");
    ASSERT_GE(cjk.Layout().Lines.size(), 2u);
    for (std::size_t line = 1; line < cjk.Layout().Lines.size(); ++line)
    {
        EXPECT_NE(LineText(cjk, line).front(), U'。') << "closing punctuation never starts a line";
    }
    // A word longer than the line breaks inside itself rather than sticking out.
    auto& word = MakeText(bench, canvas, {120, 400}, "Unbreakableword");
    EXPECT_GE(word.Layout().Lines.size(), 2u);
    EXPECT_LE(word.Layout().Extent.x, 120.5f);
}

TEST(UiText, AlignsLinesInTheirRectangle)
{
    struct SCase
    {
        EAlignment Alignment;
        float Left;
        float Baseline;
    };
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto& text = MakeText(bench, canvas, {600, 300}, "MID");
    float width = text.Layout().Lines[0].Width;
    float ascender = text.Layout().Lines[0].Ascender;
    float height = text.Layout().Extent.y;
    // The text's pivot is its lower-left corner here, so local units are the box's.
    for (const auto& test : std::vector<SCase>{{EAlignment::TopLeft, 0, 300 - ascender},
                                               {EAlignment::Center, (600 - width) / 2, 300 - (300 - height) / 2 - ascender},
                                               {EAlignment::BottomRight, 600 - width, height - ascender}})
    {
        text.SetAlignment(test.Alignment);
        EXPECT_NEAR(text.Layout().Lines[0].Left, test.Left, 0.01f) << EnumName(test.Alignment);
        EXPECT_NEAR(text.Layout().Lines[0].Baseline, test.Baseline, 0.01f) << EnumName(test.Alignment);
    }
}

TEST(UiText, LineSpacingScalesTheDistanceBetweenBaselines)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto& text = MakeText(bench, canvas, {600, 600}, "ONE\nTWO");
    const auto& single = text.Layout();
    float pitch = single.Lines[0].Baseline - single.Lines[1].Baseline;
    EXPECT_NEAR(pitch, single.Lines[0].Height, 1e-3f);
    EXPECT_GT(pitch, 40);
    text.SetLineSpacing(1.5f);
    const auto& spaced = text.Layout();
    EXPECT_NEAR(spaced.Lines[0].Baseline - spaced.Lines[1].Baseline, pitch * 1.5f, 1e-3f);
}

TEST(UiText, BestFitPicksTheLargestSizeThatFitsAndReportsClippingOtherwise)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto& text = MakeText(bench, canvas, {400, 120}, "A TITLE THAT IS FAR TOO LONG FOR ITS BOX", 80);
    text.SetWrap(false);
    EXPECT_TRUE(text.IsClipped());
    text.SetAutoSize(true, 20, 80);
    EXPECT_FALSE(text.IsClipped());
    float chosen = text.UsedSize();
    EXPECT_GE(chosen, 20);
    EXPECT_LT(chosen, 80);
    // One size more would not fit.
    text.SetAutoSize(false, 20, 80);
    text.SetFontSize(chosen + 1);
    EXPECT_TRUE(text.IsClipped());
    // Even the smallest size cannot fit: drawn at the minimum, and clipped.
    text.SetAutoSize(true, 40, 80);
    EXPECT_FLOAT_EQ(text.UsedSize(), 40);
    EXPECT_TRUE(text.IsClipped());
    // Truncation hides what lies outside instead of drawing past the box.
    text.SetAutoSize(false, 20, 80);
    text.SetFontSize(40);
    text.SetOverflow(ETextOverflow::Truncate);
    const auto& glyphs = text.Glyphs();
    EXPECT_TRUE(glyphs.front().Visible);
    EXPECT_FALSE(glyphs.back().Visible);
}

TEST(UiText, FallbackFacesSupplyCyrillicVietnameseDevanagariAndCjk)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto& text = MakeText(bench, canvas, {1000, 200}, "AЖệन你B");
    text.SetFont("RobotoCondensed-Bold");
    std::vector<std::string> faces;
    for (const auto& glyph : text.Glyphs())
    {
        faces.push_back(glyph.Face ? glyph.Face->Name() : "none");
    }
    ASSERT_GE(faces.size(), 6u);
    EXPECT_EQ(faces.front(), "RobotoCondensed-Bold");
    EXPECT_NE(std::find(faces.begin(), faces.end(), "NotoSansDevanagari-Bold"), faces.end());
    EXPECT_EQ(faces[faces.size() - 2], "NotoSansCJK-Bold");
    // Latin after a fallback goes back to the text's own font.
    EXPECT_EQ(faces.back(), "RobotoCondensed-Bold");
    for (const auto& glyph : text.Glyphs())
    {
        EXPECT_NE(glyph.Glyph, 0u) << "no missing-glyph boxes";
    }
}

TEST(UiText, GlyphsAreDrawnAtTheScreensPixelSize)
{
    for (vec2 screen : {vec2(540, 960), vec2(1080, 1920)})
    {
        CUiBench bench(screen);
        CObject& canvas = bench.MakeCanvas();
        auto& text = MakeText(bench, canvas, {600, 200}, "H", 100);
        bench.Frame();
        const auto& glyph = text.Glyphs().front();
        float scale = screen.x / 1080;
        const SAtlasGlyph& entry = bench.Ui.Glyphs().Get(*glyph.Face, glyph.Glyph, 100 * scale);
        // A capital H is about 0.71 em tall: drawn with that many pixels, and as many canvas units on the quad.
        EXPECT_NEAR(entry.Size.y, 71 * scale, 3 * scale);
        const auto& mesh = text.Mesh();
        float quadHeight = mesh.Vertices[1].Position.y - mesh.Vertices[0].Position.y;
        EXPECT_NEAR(quadHeight * scale, entry.Size.y, 0.01f);
    }
}

TEST(UiText, EffectsReachEachGlyphAndLinksAndCaretsAreFound)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    bench.Ui.Sprites().Add("coin", 2, 2, std::vector<std::uint8_t>(16, 255));
    auto& text = MakeText(bench, canvas, {800, 200},
                          "Buy <link=\"shop\"><color=#FFB020>NOW</color></link> <sprite name=\"coin\"><mspace=30>11</mspace>");
    text.SetColor(SColor(0.5f, 0.5f, 0.5f, 1));
    text.ForceMeshUpdate();
    const auto& glyphs = text.Glyphs();
    const auto& mesh = text.Mesh();
    // Markup colours show as written; the rest takes the text's colour.
    const auto& n = glyphs[4];
    ASSERT_GE(n.Vertex, 0);
    EXPECT_EQ(mesh.Vertices[static_cast<std::size_t>(n.Vertex)].Color.ToHex(), "#FFB020FF");
    EXPECT_EQ(mesh.Vertices[static_cast<std::size_t>(glyphs[0].Vertex)].Color.ToHex(), "#808080FF");
    // The icon is a quad of its own texture, in line with the text.
    auto sprite = std::find_if(glyphs.begin(), glyphs.end(), [](const STextGlyph& glyph) { return glyph.Sprite >= 0; });
    ASSERT_NE(sprite, glyphs.end());
    EXPECT_GE(sprite->Vertex, 0);
    EXPECT_EQ(mesh.Sections.size(), 3u);
    // Monospaced digits stand exactly 30 units apart.
    EXPECT_NEAR(glyphs[glyphs.size() - 1].Pen.x - glyphs[glyphs.size() - 2].Pen.x, 30, 0.01f);
    text.SetGlyphColor(0, SColor(0, 1, 0, 1));
    text.SetGlyphVisible(1, false);
    const auto& recoloured = text.Mesh();
    EXPECT_EQ(recoloured.Vertices[static_cast<std::size_t>(text.Glyphs()[0].Vertex)].Color.ToHex(), "#00FF00FF");
    EXPECT_EQ(text.Glyphs()[1].Vertex, -1);
    // The link is found under its characters and nowhere else.
    const auto& characters = text.Layout().Characters;
    vec2 overNow = characters[5].Position + vec2(2, 5);
    EXPECT_EQ(text.LinkAt(overNow), std::optional<std::string>("shop"));
    EXPECT_EQ(text.LinkAt(characters[0].Position + vec2(2, 5)), std::nullopt);
    // A caret goes before the character nearest the point.
    EXPECT_EQ(text.CaretIndexAt(characters[2].Position + vec2(1, 5)), 2);
    EXPECT_NEAR(text.CaretAt(4).first.x, characters[4].Position.x, 1e-3f);
}
