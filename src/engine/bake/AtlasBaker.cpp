/*
 * Bakes an atlas source, a YAML list of sprites, into PNG pages and a JSON index that says where
 * each sprite lies. Bake goes from settings to sprite records, then to pictures (models rendered
 * in parallel, SVGs resized as text and rasterised one by one), then to padded places on
 * shelf-packed pages, and only then to files. Faults in the source are thrown before the first
 * write, so a refused atlas leaves the previous bake's files alone. The pages are written first,
 * the index that names them second, and outdated pages are removed last. SourceFiles expands the
 * same file patterns without drawing anything.
 */
#include "engine/bake/AtlasBaker.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "platform/core/Sort.h"
#include "platform/core/text/Format.h"
#include "platform/crypto/Sha256.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/ShelfPacker.h"
#include "engine/bake/BundleBaker.h"
#include "engine/bake/ModelIcon.h"
#include "engine/bake/WorkerPool.h"
#include "engine/modelkit/ContentFiles.h"
#include "engine/modelkit/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string_view>

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

namespace
{

/// A sprite drawn from a model source rather than from an SVG.
bool IsModel(const std::string& file)
{
    // The path alone decides: a YAML file outside models/ counts as a picture and is refused
    // later, because its extension is not .svg.
    return file.starts_with("models/") && file.ends_with(".yaml");
}

/// Where the root <svg ...> tag lies.
std::pair<std::size_t, std::size_t> RootTag(const std::string& svg, const std::string& where)
{
    // A prolog or comment before the root is skipped by the search. The second position is that of
    // the '>' itself, so a tag cut out with these two lacks its '>', and the rest of the document,
    // taken from there, begins with it.
    std::size_t start = svg.find("<svg");
    std::size_t end = start == std::string::npos ? std::string::npos : svg.find('>', start);
    if (end == std::string::npos)
    {
        throw CContentError(where + ": not an SVG document");
    }
    return {start, end};
}

// Written out rather than taken from the C library, so the answer does not depend on the locale
// and a negative char is no special case.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// Where the attribute `name="value"` (either quote, blanks around '=') that begins with the blank at `at` ends, and
/// its value; npos when none begins there.
std::size_t AttributeEnd(std::string_view tag, std::size_t at, std::string_view name, std::string_view* value = nullptr)
{
    // The blank in front has to be there, or "width" would also be found inside "stroke-width". It
    // belongs to the attribute's extent, so cutting from `at` to the returned end leaves no
    // doubled blank behind.
    if (at >= tag.size() || !IsBlank(tag[at]) || tag.substr(at + 1, name.size()) != name)
    {
        return std::string_view::npos;
    }
    std::size_t i = at + 1 + name.size();
    auto skipBlanks = [&]
    {
        while (i < tag.size() && IsBlank(tag[i]))
        {
            ++i;
        }
    };
    skipBlanks();
    // Requiring '=' right after the name and its blanks keeps a short name from matching a longer
    // one: "r" does not match "rx".
    if (i == tag.size() || tag[i] != '=')
    {
        return std::string_view::npos;
    }
    ++i;
    skipBlanks();
    if (i == tag.size() || (tag[i] != '"' && tag[i] != '\''))
    {
        return std::string_view::npos;
    }
    // The value runs to the next quote of either kind.
    std::size_t close = tag.find_first_of("\"'", i + 1);
    if (close == std::string_view::npos)
    {
        return std::string_view::npos;
    }
    if (value)
    {
        *value = tag.substr(i + 1, close - i - 1);
    }
    // One past the closing quote, so a caller can go on scanning from here.
    return close + 1;
}

/// The first such attribute of the tag.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name)
{
    // Tries each position as a possible start; AttributeEnd turns down those that are not a blank
    // followed by the name.
    for (std::size_t at = 0; at < tag.size(); ++at)
    {
        std::string_view value;
        if (AttributeEnd(tag, at, name, &value) != std::string_view::npos)
        {
            return std::string(value);
        }
    }
    return std::nullopt;
}

// Reads the number at the front of the text and ignores what follows it, so "48px" gives 48. Text
// without a number, or with one too large for a float, gives 0, which callers treat as no usable
// size.
float Number(const std::string& text)
{
    try
    {
        return std::stof(text);
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

/// Refuses a gradient that places itself on its shape with bare numbers: the rasteriser reads `y2="1"` as one
/// pixel, not as the whole shape, so such a gradient ends where it begins and its shape shows one flat colour.
/// Fractions of the shape are written as percentages (`y2="100%"`); a gradient in the picture's own units
/// (`gradientUnits="userSpaceOnUse"`) takes plain numbers, and a bare 0 means the same in both.
void CheckGradients(const std::string& svg, const std::string& where)
{
    static constexpr std::array<std::string_view, 9> placing{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    for (const std::string_view kind : {"<linearGradient", "<radialGradient"})
    {
        // Continues one character after the last match, so each gradient of this kind in the
        // document is looked at.
        for (std::size_t start = svg.find(kind); start != std::string::npos; start = svg.find(kind, start + 1))
        {
            const std::size_t end = svg.find('>', start);
            const std::string_view tag = std::string_view(svg).substr(start, end == std::string::npos ? std::string::npos : end - start);
            // The attribute is optional; a gradient without it compares unequal here and goes on
            // to the check.
            if (Attribute(tag, "gradientUnits") == "userSpaceOnUse")
            {
                continue;
            }
            for (const std::string_view name : placing)
            {
                const std::optional<std::string> value = Attribute(tag, name);
                // Only a value made wholly of number characters is bare: "100%" holds a '%' and
                // passes, while "0.5" is refused with 50 as the suggested percentage. The test
                // against 0 lets "0" and "0.0" through.
                if (value && !value->empty() && value->find_first_not_of("0123456789.+-eE ") == std::string::npos && Number(*value) != 0)
                {
                    throw CContentError(where + ": a gradient's " + std::string(name) + "=\"" + *value +
                                        "\" is read as pixels; write the shape's fraction as a percentage (" + std::string(name) + "=\"" +
                                        Platform::ToText(Number(*value) * 100) + "%\")");
                }
            }
        }
    }
}

/// The files below content/ that a pattern names: a folder and a file name with '*', in name order.
std::vector<std::string> MatchFiles(const std::filesystem::path& content, const std::string& patternText)
{
    std::filesystem::path pattern(patternText);
    std::string name = pattern.filename().string();
    std::vector<std::string> files;
    std::filesystem::path folder = content / pattern.parent_path();
    // A folder that does not exist gives an empty list instead of an exception. Bake turns that
    // into an error with the entry's line; SourceFiles just lists nothing for it.
    if (std::filesystem::is_directory(folder))
    {
        for (const auto& item : std::filesystem::directory_iterator(folder))
        {
            if (item.is_regular_file() && CBundleBaker::Matches(name, item.path().filename().string()))
            {
                // The folder part of the pattern is kept and written with forward slashes, so the
                // result is relative to content/ and reads the same on every platform.
                files.push_back((pattern.parent_path() / item.path().filename()).generic_string());
            }
        }
    }
    // A directory is listed in no guaranteed order. Without the sort, the order of the sprites,
    // and with it the packing and the page hashes, could differ between machines.
    std::sort(files.begin(), files.end());
    return files;
}

/// The part of a page that its sprites and their padding reach: the rest would be empty pixels that the GPU holds
/// all the same whenever any sprite of the page is on screen.
Platform::CImage PageCutToItsSprites(const Platform::CImage& page, const Platform::CShelfPacker& packer)
{
    // Only the right and bottom are cut off, so the rectangles recorded for the page stay true. At
    // least one pixel remains each way, even if nothing was placed.
    Platform::CImage cut(std::max(packer.UsedWidth(), 1), std::max(packer.UsedHeight(), 1));
    for (int y = 0; y < cut.Height(); ++y)
    {
        for (int x = 0; x < cut.Width(); ++x)
        {
            cut.Set(x, y, page.At(x, y));
        }
    }
    return cut;
}

/// How much of a page's hash its name carries, as a model's buffer: enough that two bakes of one atlas never meet.
constexpr std::size_t PageHashDigits = 16;

/// A page's file name: the atlas's stem, the page's number and the first digits of the SHA-256 of its PNG
/// ("ui_0.0123456789abcdef.png"). A bake writes its pages under new names before the index that names them, so a bake
/// stopped between the two leaves the last index with the pages it was packed for.
std::string PageName(const std::string& stem, std::size_t page, const std::vector<std::uint8_t>& png)
{
    const auto digest = Platform::CSha256::Hex(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    return stem + "_" + std::to_string(page) + "." + digest.substr(0, PageHashDigits) + ".png";
}

/// Whether a file is a page that some bake of the atlas made: "<stem>_<number>.<hash>.png", or "<stem>_<number>.png"
/// as pages were named before they carried a hash. "<stem>_other_0.png" is another atlas's page.
bool IsPageOf(const std::string& stem, const std::string& name)
{
    // The '_' can never be part of ".png", so a name that passes both tests is long enough for the
    // subtraction below not to wrap around.
    if (!name.starts_with(stem + "_") || !name.ends_with(".png"))
    {
        return false;
    }
    const std::string_view rest =
        std::string_view(name).substr(stem.size() + 1, name.size() - stem.size() - 1 - std::string_view(".png").size());
    // For stem "ui", "ui_0.0123456789abcdef.png" leaves "0.0123456789abcdef", whose number is "0".
    // "ui_extra_0.png" leaves "extra_0", which is no number, so that page is left to the atlas
    // "ui_extra".
    const std::string_view number = rest.substr(0, rest.find('.'));
    // Leading zeros are refused because std::to_string never writes them: "ui_07.png" did not come
    // from a bake.
    const bool isNumber = !number.empty() && number.size() < 10 && number.find_first_not_of("0123456789") == std::string_view::npos &&
                          (number == "0" || number.front() != '0');
    // Without a dot the number is the whole rest, which is the older form of name; the number
    // alone then decides.
    if (!isNumber || number.size() == rest.size())
    {
        return isNumber;
    }
    const std::string_view hash = rest.substr(number.size() + 1);
    return hash.size() == PageHashDigits && hash.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Removes the atlas's pages that its new index does not name, once it is written: those of earlier bakes, which the
/// cache removes only where it recorded them (not after a damaged cache or an older baker), and a page left behind
/// looks like the atlas's own to whatever lists the folder.
void RemoveEarlierPages(const std::filesystem::path& folder, const std::string& stem, const std::vector<std::string>& current)
{
    // The paths are collected first and removed after the scan, since it is unspecified whether a
    // running directory iterator notices files that disappear. A folder that cannot be read ends
    // the scan quietly.
    std::vector<std::filesystem::path> left;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        if (IsPageOf(stem, name) && std::ranges::find(current, name) == current.end())
        {
            left.push_back(entry->path());
        }
    }
    for (const auto& file : left)
    {
        // A page that cannot be removed, perhaps because another program holds it open, does not
        // fail the bake: the new index does not name it.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
}

} // namespace

// Entries without a usable "file" or "files" are passed over here, where Bake would throw. As in
// Bake, "file" is looked at before "files". A file named by two entries is listed twice.
std::vector<std::string> CAtlasBaker::SourceFiles(const std::string& source) const
{
    std::vector<std::string> files;
    CJson json = Platform::LoadYamlFile((_content / source).string());
    if (const CJson* list = json.Find("sprites"); list && list->IsArray())
    {
        for (const CJson& entry : list->AsArray())
        {
            if (const CJson* one = entry.Find("file"); one && one->IsString())
            {
                files.push_back(one->AsString());
            }
            else if (const CJson* many = entry.Find("files"); many && many->IsString())
            {
                auto matched = MatchFiles(_content, many->AsString());
                files.insert(files.end(), matched.begin(), matched.end());
            }
        }
    }
    return files;
}

// Width and height count only as a pair and only when both are above zero; otherwise the view box
// decides, its last two numbers being the size: "0 0 24 48" gives 24 by 48. Neither side of the
// result is ever zero, which Bake relies on when it divides by them.
glm::vec2 CAtlasBaker::NaturalSize(const std::string& svg, const std::string& where)
{
    auto [start, end] = RootTag(svg, where);
    std::string tag = svg.substr(start, end - start);
    auto width = Attribute(tag, "width");
    auto height = Attribute(tag, "height");
    if (width && height && Number(*width) > 0 && Number(*height) > 0)
    {
        return {Number(*width), Number(*height)};
    }
    if (auto box = Attribute(tag, "viewBox"))
    {
        std::istringstream numbers(*box);
        float x = 0, y = 0, w = 0, h = 0;
        numbers >> x >> y >> w >> h;
        if (w > 0 && h > 0)
        {
            return {w, h};
        }
    }
    throw CContentError(where + ": an SVG needs a width and height or a viewBox");
}

// Works on the text of the root tag alone and leaves the rest of the document untouched. A root of
// `<svg width="24" height="24">` sized to 96 by 96 becomes `<svg width="96" height="96" viewBox="0
// 0 24.000000 24.000000">`.
std::string CAtlasBaker::SizedSvg(const std::string& svg, int width, int height, const std::string& where)
{
    auto [start, end] = RootTag(svg, where);
    std::string tag = svg.substr(start, end - start);
    if (!Attribute(tag, "viewBox"))
    {
        // Without a view box, the new size would crop instead of scale: the old size becomes the box.
        glm::vec2 size = NaturalSize(svg, where);
        tag += " viewBox=\"0 0 " + std::to_string(size.x) + " " + std::to_string(size.y) + "\"";
    }
    // The old width and height have to go before the new ones are put in, since an attribute given
    // twice makes the XML malformed. Everything else is copied character by character.
    std::string unsized;
    for (std::size_t at = 0; at < tag.size();)
    {
        // This `end` is a position within the tag and hides the outer one, which is a position
        // within the whole document and is needed again for the result.
        std::size_t end = AttributeEnd(tag, at, "width");
        if (end == std::string_view::npos)
        {
            end = AttributeEnd(tag, at, "height");
        }
        if (end == std::string_view::npos)
        {
            unsized += tag[at++];
        }
        else
        {
            at = end;
        }
    }
    tag = std::move(unsized);
    // Position 4 is just behind "<svg", which the tag starts with.
    tag.insert(4, " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"");
    return svg.substr(0, start) + tag + svg.substr(end);
}

// Every sprite is checked, drawn and packed in memory before anything is written. `read` gains the
// model and SVG files used, and may already have gained some of them when a later sprite throws.
std::vector<std::string> CAtlasBaker::Bake(const std::string& source, std::set<std::string>& read) const
{
    std::string file = "content/" + source;
    CJson json = Platform::LoadYamlFile((_content / source).string());
    for (const auto& [key, value] : json.AsObject())
    {
        // Unknown keys are refused, so a misspelt setting cannot quietly leave its default in
        // force.
        if (key != "__line" && key != "page" && key != "padding" && key != "sprites")
        {
            throw CContentError(Platform::WithLine(file, json) + ": an atlas has no setting \"" + key + "\"");
        }
    }
    int pageSize = static_cast<int>(json.GetInt("page", 1024));
    int padding = static_cast<int>(json.GetInt("padding", 2));
    if (pageSize < 64 || pageSize > 4096 || padding < 0 || padding > 16)
    {
        throw CContentError(Platform::WithLine(file, json) + ": an atlas page is 64 to 4096 pixels, its padding 0 to 16");
    }
    const CJson* list = json.Find("sprites");
    if (!list || !list->IsArray())
    {
        throw CContentError(Platform::WithLine(file, json) + ": an atlas needs a list of sprites");
    }

    std::vector<SAtlasSprite> sprites;
    // Runs parallel to sprites: where[i] is the file and line of the entry that sprites[i] came
    // from, for messages thrown after the list has been read. The two must be filled together.
    std::vector<std::string> where;
    for (const CJson& entry : list->AsArray())
    {
        std::string at = Platform::WithLine(file, entry);
        for (const auto& [key, value] : entry.AsObject())
        {
            static const std::set<std::string, std::less<>> known{"__line", "file",   "files",         "name", "prefix",
                                                                  "size",   "border", "pixelsPerUnit", "view"};
            if (!known.contains(key))
            {
                throw CContentError(at + ": a sprite has no setting \"" + key + "\"");
            }
        }
        // Holds what the entry says for all its files; each file found below starts from a copy of
        // it.
        SAtlasSprite base;
        if (const CJson* size = entry.Find("size"))
        {
            // A single number is the height: "size: 96" leaves Width at 0, and the width later
            // follows from the picture's proportions.
            if (size->IsNumber())
            {
                base.Height = size->AsInt32();
            }
            else if (size->IsArray() && size->Size() == 2)
            {
                base.Width = size->At(0).AsInt32();
                base.Height = size->At(1).AsInt32();
            }
            else
            {
                throw CContentError(at + ": \"size\" is a height or [width, height] in pixels");
            }
        }
        if (const CJson* border = entry.Find("border"))
        {
            if (!border->IsArray() || border->Size() != 4)
            {
                throw CContentError(at + ": \"border\" is [left, bottom, right, top] in pixels");
            }
            base.Border = {border->At(0).AsInt32(), border->At(1).AsInt32(), border->At(2).AsInt32(), border->At(3).AsInt32()};
        }
        base.PixelsPerUnit = static_cast<float>(entry.GetNumber("pixelsPerUnit", 1));
        if (const CJson* view = entry.Find("view"))
        {
            // An angle not given keeps the default that the view already holds.
            base.View.Yaw = static_cast<float>(view->GetNumber("yaw", base.View.Yaw));
            base.View.Pitch = static_cast<float>(view->GetNumber("pitch", base.View.Pitch));
        }
        std::vector<std::string> files;
        if (const CJson* one = entry.Find("file"))
        {
            files.push_back(one->AsString());
        }
        else if (const CJson* many = entry.Find("files"))
        {
            files = MatchFiles(_content, many->AsString());
            if (files.empty())
            {
                throw CContentError(at + ": no file matches " + many->AsString());
            }
        }
        else
        {
            throw CContentError(at + ": a sprite names a file, or files by a pattern");
        }
        for (const auto& name : files)
        {
            SAtlasSprite sprite = base;
            sprite.File = name;
            std::string stem = std::filesystem::path(name).stem().string();
            // "name" is used only when the entry comes down to one file, since several would share
            // it. Otherwise "prefix" replaces the folder: "samples/" with sprites/star.svg gives
            // "samples/star". With neither, the path without its extension is the name, such as
            // "icons/star".
            if (const CJson* given = entry.Find("name"); given && files.size() == 1)
            {
                sprite.Name = given->AsString();
            }
            else if (const CJson* prefix = entry.Find("prefix"))
            {
                sprite.Name = prefix->AsString() + stem;
            }
            else
            {
                sprite.Name = (std::filesystem::path(name).parent_path() / stem).generic_string();
            }
            sprites.push_back(sprite);
            where.push_back(at);
        }
    }

    // Models are drawn first, on every core: each is built from its source as the model step builds it.
    std::vector<Platform::CImage> drawn(sprites.size());
    CContentFiles models(_content);
    // Each index touches only its own elements of sprites and drawn, and drawn has its full length
    // beforehand, so these need no lock. The content files in `models` are shared by all the
    // workers.
    CWorkerPool::Shared().ParallelFor(sprites.size(), 1,
                                      [&](std::size_t begin, std::size_t end)
                                      {
                                          for (std::size_t i = begin; i < end; ++i)
                                          {
                                              SAtlasSprite& sprite = sprites[i];
                                              if (!IsModel(sprite.File))
                                              {
                                                  // An SVG's slot in drawn stays empty, which keeps
                                                  // the indices of drawn and sprites the same.
                                                  continue;
                                              }
                                              // A model has no size of its own to fall back on, so
                                              // both sides must be given; a bare height leaves
                                              // Width at 0 and ends here.
                                              if (sprite.Width <= 0 || sprite.Height <= 0)
                                              {
                                                  throw CContentError(where[i] + ": a model's icon has a size [width, height]");
                                              }
                                              SBuiltModel model = BuildModel(models, sprite.File);
                                              drawn[i] = RenderModelIcon(model.Gltf, sprite.Width, sprite.Height, sprite.View);
                                          }
                                      });
    // What the models read is added after the parallel part, so the caller's set is changed by
    // this thread alone.
    for (const auto& source : models.ReadFiles())
    {
        read.insert(source);
    }

    // Rasterise every picture at its size.
    struct SPicture
    {
        Platform::CImage Image;
        // An index into sprites. The pictures are sorted before packing, so their own position no
        // longer tells which sprite they show.
        std::size_t Sprite;
    };
    std::vector<SPicture> pictures;
    std::set<std::string> names;
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        SAtlasSprite& sprite = sprites[i];
        // Names are the keys of the index, so a second sprite of the same name would replace the
        // first. Two patterns that match the same file collide here too, unless a prefix tells
        // them apart.
        if (!names.insert(sprite.Name).second)
        {
            throw CContentError(where[i] + ": two sprites are named " + sprite.Name);
        }
        if (IsModel(sprite.File))
        {
            // Padding lies on both sides, so with a page of 1024 and a padding of 2 the largest
            // side is 1020. Packing counts on this: a picture that passes should fit on an empty
            // page.
            if (sprite.Width + 2 * padding > pageSize || sprite.Height + 2 * padding > pageSize)
            {
                throw CContentError(where[i] + ": " + sprite.Name + " is larger than a page");
            }
            read.insert(sprite.File);
            pictures.push_back({std::move(drawn[i]), i});
            continue;
        }
        std::filesystem::path path = _content / sprite.File;
        if (!std::filesystem::is_regular_file(path) || path.extension() != ".svg")
        {
            throw CContentError(where[i] + ": there is no SVG content/" + sprite.File);
        }
        read.insert(sprite.File);
        std::string svg = Platform::ReadFile(path).value_or(std::string());
        std::string svgWhere = "content/" + sprite.File;
        CheckGradients(svg, svgWhere);
        glm::vec2 natural = NaturalSize(svg, svgWhere);
        int width = sprite.Width;
        int height = sprite.Height;
        if (width == 0 && height == 0)
        {
            width = static_cast<int>(std::lround(natural.x));
            height = static_cast<int>(std::lround(natural.y));
        }
        else if (width == 0)
        {
            // The missing side follows the natural proportions: a 24 by 48 picture at height 96
            // becomes 24 * 96 / 48 = 48 wide. A very thin picture could round to 0, so at least
            // one pixel is kept.
            width = std::max(1, static_cast<int>(std::lround(natural.x * static_cast<float>(height) / natural.y)));
        }
        else if (height == 0)
        {
            height = std::max(1, static_cast<int>(std::lround(natural.y * static_cast<float>(width) / natural.x)));
        }
        if (width + 2 * padding > pageSize || height + 2 * padding > pageSize)
        {
            throw CContentError(where[i] + ": " + sprite.Name + " is larger than a page");
        }
        // Measured against the final size, not the natural one: borders of 32 and 32 fit a width
        // of 96. Borders that together fill the sprite exactly are still accepted.
        if (sprite.Border.x + sprite.Border.z > width || sprite.Border.y + sprite.Border.w > height)
        {
            throw CContentError(where[i] + ": " + sprite.Name + "'s borders are wider than the sprite");
        }
        std::string sized = SizedSvg(svg, width, height, svgWhere);
        Platform::CImage image;
        try
        {
            image = Platform::CImage::Decode({reinterpret_cast<const std::uint8_t*>(sized.data()), sized.size()});
        }
        catch (const std::exception& failure)
        {
            // Rethrown with the SVG's path in front, since the decoder is handed only bytes and
            // cannot name the file.
            throw CContentError(svgWhere + ": cannot be drawn: " + failure.what());
        }
        sprite.Width = image.Width();
        sprite.Height = image.Height();
        pictures.push_back({std::move(image), i});
    }

    // Tallest first, so rows fill well.
    Platform::StableSort(pictures, [](const SPicture& a, const SPicture& b) { return a.Image.Height() > b.Image.Height(); });
    // packers[p] knows the free room of pages[p]; the two grow together and share their index. The
    // sort above is stable, so pictures of equal height keep the source's order and the same input
    // is packed the same way again.
    std::vector<std::unique_ptr<Platform::CShelfPacker>> packers;
    std::vector<Platform::CImage> pages;
    CJson index = CJson::MakeObject();
    CJson sheet = CJson::MakeObject();
    std::vector<std::pair<std::string, CJson>> entries;
    for (const SPicture& picture : pictures)
    {
        const SAtlasSprite& sprite = sprites[picture.Sprite];
        int w = picture.Image.Width() + 2 * padding;
        int h = picture.Image.Height() + 2 * padding;
        std::optional<Platform::CShelfPacker::SPlace> place;
        std::size_t page = 0;
        // Earlier pages are tried first, so a small picture can still fill a gap left on one of
        // them. The step runs once more after a hit, which leaves `page` one past the page found.
        for (; page < packers.size() && !place; ++page)
        {
            place = packers[page]->Place(w, h);
        }
        if (!place)
        {
            packers.push_back(std::make_unique<Platform::CShelfPacker>(pageSize));
            pages.emplace_back(pageSize, pageSize, Platform::u8vec4(0));
            place = packers.back()->Place(w, h);
            // One past the new page, to match what the loop leaves after a hit; the decrement
            // below then serves both cases. With two pages, a hit on the second and a newly made
            // second page both give 2, then index 1.
            page = packers.size();
        }
        --page;
        Platform::CImage& target = pages[page];
        // The padding repeats the sprite's edge, so filtering at its border never reaches a neighbour.
        for (int y = 0; y < h; ++y)
        {
            // With a padding of 2 and a height of 10, y runs from 0 to 13: rows 0 to 2 read source
            // row 0, row 11 reads row 9, and rows 12 and 13 repeat row 9.
            int sy = std::clamp(y - padding, 0, picture.Image.Height() - 1);
            for (int x = 0; x < w; ++x)
            {
                int sx = std::clamp(x - padding, 0, picture.Image.Width() - 1);
                target.Set(place->X + x, place->Y + y, picture.Image.At(sx, sy));
            }
        }
        CJson entry = CJson::MakeObject();
        entry.Set("page", static_cast<int>(page));
        CJson rect = CJson::MakeArray();
        // The rectangle leaves out the padding: a sprite placed at 0, 0 with a padding of 2 is
        // recorded as starting at 2, 2.
        for (int value : {place->X + padding, place->Y + padding, picture.Image.Width(), picture.Image.Height()})
        {
            rect.PushBack(value);
        }
        entry.Set("rect", std::move(rect));
        CJson border = CJson::MakeArray();
        for (int k = 0; k < 4; ++k)
        {
            border.PushBack(sprite.Border[k]);
        }
        entry.Set("border", std::move(border));
        if (sprite.PixelsPerUnit != 1)
        {
            entry.Set("pixelsPerUnit", sprite.PixelsPerUnit);
        }
        entries.emplace_back(sprite.Name, std::move(entry));
    }
    // The entries were made in packing order; sorting by name keeps a changed height from
    // reshuffling the list. Names are unique by now, so there are no ties.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, entry] : entries)
    {
        sheet.Set(name, std::move(entry));
    }
    std::string stem = std::filesystem::path(source).stem().string();
    std::vector<std::string> written;
    std::vector<std::string> pageFiles;
    CJson pageNames = CJson::MakeArray();
    std::filesystem::create_directories(_out / "atlases");
    for (std::size_t p = 0; p < pages.size(); ++p)
    {
        // The name's hash is taken from the cut and encoded page, the very bytes written, so a
        // page whose content is unchanged keeps its name.
        const std::vector<std::uint8_t> png = PageCutToItsSprites(pages[p], *packers[p]).EncodePng();
        std::string name = PageName(stem, p, png);
        Platform::WriteFile(_out / "atlases" / name, png);
        // Added in page order, because a sprite's "page" number is an index into this list.
        pageNames.PushBack(name);
        written.push_back("atlases/" + name);
        pageFiles.push_back(std::move(name));
    }
    index.Set("pages", std::move(pageNames));
    index.Set("sprites", std::move(sheet));
    // Written once all its pages exist, so whoever reads the new index finds every page it names.
    Platform::WriteFile(_out / "atlases" / (stem + ".json"), index.Dump(1));
    written.push_back("atlases/" + stem + ".json");
    // Must stay behind the writing of the index: until then the previous index may still name the
    // pages removed here. It takes bare file names, while `written` holds paths below the output
    // folder.
    RemoveEarlierPages(_out / "atlases", stem, pageFiles);
    return written;
}

} // namespace OrvaneEngine
