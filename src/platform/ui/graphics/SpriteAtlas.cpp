/*
 * Gives named sprites a place on textures: small ones share pages through a shelf packer, ones too
 * large for a page get a texture each, and baked atlases bring pages of their own. `_pages` and
 * `_packers` run in step, one packer to a page at the same index, so code that adds to one must
 * add to the other. Each sprite shares ownership of its texture, so one handed out earlier keeps
 * its pixels after its name goes to another sprite.
 */
#include "platform/ui/graphics/SpriteAtlas.h"

#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/ShelfPacker.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiTexture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Platform
{

namespace
{

/// Blank pixels kept around each sprite, filled with its edge colours, so that filtering never reads a neighbour.
constexpr int AtlasPadding = 2;
/// The largest padded block that Pack keeps for the next sprite; a larger one is let go once written.
constexpr std::size_t KeptBlockBytes = std::size_t{1} << 20;

} // namespace

CSpriteAtlas::CSpriteAtlas(int pageSize) : _pageSize(pageSize)
{
    // A texture of its own: a shared page would take its full size in memory, and again on the GPU, for 64 pixels
    // when nothing else is packed at run time.
    constexpr int WhiteSize = 8;
    auto texture = CUiTexture::PlainWhite(WhiteSize);
    // Sample the middle only, so filtering never reaches an edge.
    _white = std::make_shared<const CSprite>("white", std::move(texture), SRect{vec2(3), vec2(2)});
    // Listed by name as well, so Find gives the same pointer as White until another sprite takes
    // the name; `_white` itself stays as it is then.
    _sprites["white"] = _white;
}

// Defined here, where CShelfPacker is complete: the header only declares it, and the unique
// pointers need its destructor.
CSpriteAtlas::~CSpriteAtlas() = default;

std::shared_ptr<const CSprite> CSpriteAtlas::Add(std::string name, int width, int height, std::span<const std::uint8_t> rgba, vec4 border,
                                                 float pixelsPerUnit)
{
    // The signs are tested before the casts, which would turn a negative size into a huge one, and
    // the product is taken in size_t so that it does not overflow an int. A 16 by 16 sprite needs
    // 1024 bytes; a longer buffer is accepted.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    {
        throw std::invalid_argument("sprite " + name + " has no pixels or too few");
    }
    // On a page of 2048 the largest sprite that is packed measures 2044 on a side.
    if (width + 2 * AtlasPadding > _pageSize || height + 2 * AtlasPadding > _pageSize)
    {
        // Too large to share a page: it gets a texture of its own.
        auto texture = std::make_shared<CUiTexture>(width, height, ETextureFormat::Rgba8);
        texture->Write(0, 0, width, height, rgba);
        return AddTexture(std::move(name), std::move(texture), border, pixelsPerUnit);
    }
    auto sprite = Pack(name, width, height, rgba, border, pixelsPerUnit);
    // Pack takes a copy of the name, as the key still needs it here. Replacing a sprite does not
    // give its old room on the page back, since a packer only ever adds.
    _sprites[std::move(name)] = sprite;
    return sprite;
}

std::shared_ptr<const CSprite> CSpriteAtlas::AddFile(std::string name, const std::string& path, vec4 border, float pixelsPerUnit)
{
    CImage image = CImage::Load(path);
    // Only a view of the image's memory, at four bytes a pixel, so `image` has to outlive the call
    // to Add.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(image.Pixels().data()), image.Pixels().size() * 4);
    return Add(std::move(name), image.Width(), image.Height(), bytes, border, pixelsPerUnit);
}

void CSpriteAtlas::LoadBaked(const std::string& indexPath)
{
    const auto text = ReadFile(indexPath);
    if (!text)
    {
        throw std::runtime_error("cannot read the sprite atlas " + indexPath);
    }
    CJson index;
    try
    {
        index = CJson::Parse(*text);
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("the sprite atlas " + indexPath + " is not JSON: " + error.what());
    }
    const CJson* pages = index.Find("pages");
    const CJson* sprites = index.Find("sprites");
    if (!pages || !pages->IsArray() || !sprites || !sprites->IsObject())
    {
        throw std::runtime_error("the sprite atlas " + indexPath + " lacks its pages or sprites");
    }
    // Page names in the index are relative to the index's own folder.
    auto folder = std::filesystem::path(indexPath).parent_path();
    std::vector<std::shared_ptr<CUiTexture>> textures;
    for (const auto& page : pages->AsArray())
    {
        textures.push_back(CUiTexture::FromFile(folder / page.AsString()));
    }
    for (const auto& [name, entry] : sprites->AsObject())
    {
        const CJson* page = entry.Find("page");
        const CJson* rect = entry.Find("rect");
        // Page numbers count within this index, so they are checked against the local list and not
        // `_pages`, which may already hold others. With two pages only 0 and 1 pass.
        if (!page || !page->IsInteger() || page->AsInt() < 0 || static_cast<std::size_t>(page->AsInt()) >= textures.size() || !rect ||
            !rect->IsArray() || rect->Size() != 4)
        {
            throw std::runtime_error("the sprite " + name + " in " + indexPath + " has no valid page and rect");
        }
        // Left, top, width and height in page pixels: [10, 20, 32, 16] is a 32 by 16 sprite whose
        // top left corner is at (10, 20).
        SRect area{{(*rect)[0].AsFloat(), (*rect)[1].AsFloat()}, {(*rect)[2].AsFloat(), (*rect)[3].AsFloat()}};
        // A missing or misshapen border simply means none, unlike a bad page or rectangle, which
        // throws.
        vec4 border(0);
        if (const CJson* borders = entry.Find("border"); borders && borders->IsArray() && borders->Size() == 4)
        {
            border = vec4((*borders)[0].AsFloat(), (*borders)[1].AsFloat(), (*borders)[2].AsFloat(), (*borders)[3].AsFloat());
        }
        float pixelsPerUnit = 1;
        if (const CJson* ppu = entry.Find("pixelsPerUnit"); ppu && ppu->IsNumber())
        {
            pixelsPerUnit = ppu->AsFloat();
        }
        _sprites[name] =
            std::make_shared<const CSprite>(name, textures[static_cast<std::size_t>(page->AsInt())], area, border, pixelsPerUnit);
    }
    // This comes after the sprites are made, because the move empties the local list that they
    // take their textures from.
    for (auto& texture : textures)
    {
        _pages.push_back(std::move(texture));
        // Baked pages are full; nothing more is packed onto them.
        _packers.push_back(std::make_unique<CShelfPacker>(0));
    }
}

void CSpriteAtlas::LoadBakedFolder(const std::filesystem::path& folder)
{
    // With an error code the test reports a missing folder as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        return;
    }
    std::vector<std::filesystem::path> indexes;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // Only the folder itself is searched, not those inside it, and files of other kinds, such
        // as the pages, are passed over.
        if (entry.path().extension() == ".json")
        {
            indexes.push_back(entry.path());
        }
    }
    // A sprite two atlases share is the later one's, whatever order the system lists them in.
    std::sort(indexes.begin(), indexes.end());
    for (const auto& index : indexes)
    {
        LoadBaked(index.string());
    }
}

void CSpriteAtlas::CopyFrom(const CSpriteAtlas& other)
{
    // Holds one copy for each source texture, keyed by its address, so that a page and all the
    // sprites on it go on sharing a single texture and can still draw in one batch.
    std::map<const CUiTexture*, std::shared_ptr<CUiTexture>> copies;
    const auto copyOf = [&copies](const std::shared_ptr<CUiTexture>& texture)
    {
        auto& copy = copies[texture.get()];
        if (!copy)
        {
            if (texture->IsExternal() || texture->IsFromFile())
            {
                throw std::invalid_argument("an atlas with a rendered view or a baked page cannot be copied");
            }
            copy = CUiTexture::CopyOf(*texture);
        }
        return copy;
    };
    // The other atlas must not be this one, as each list below is cleared before it is filled from
    // the other's.
    _pageSize = other._pageSize;
    _pages.clear();
    for (const auto& page : other._pages)
    {
        _pages.push_back(copyOf(page));
    }
    _packers.clear();
    for (const auto& packer : other._packers)
    {
        _packers.push_back(std::make_unique<CShelfPacker>(*packer));
    }
    _sprites.clear();
    for (const auto& [name, sprite] : other._sprites)
    {
        // White is told by its pointer, not its name: this atlas keeps its own, while a sprite
        // that took the name over is copied like the rest. Sprites on textures outside `_pages`
        // get their copy here, when copyOf first meets the texture.
        _sprites[name] = sprite == other._white
                             ? _white
                             : std::make_shared<const CSprite>(sprite->Name(), copyOf(sprite->Texture()), sprite->PixelRect(),
                                                               sprite->Border(), sprite->PixelsPerUnit());
    }
}

std::shared_ptr<const CSprite> CSpriteAtlas::AddTexture(std::string name, std::shared_ptr<CUiTexture> texture, vec4 border,
                                                        float pixelsPerUnit)
{
    // The size is read before the pointer is moved into the sprite, and the texture must not be
    // null. It does not join `_pages`, so nothing is packed onto it.
    SRect rect{vec2(0), vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))};
    auto sprite = std::make_shared<const CSprite>(name, std::move(texture), rect, border, pixelsPerUnit);
    _sprites[std::move(name)] = sprite;
    return sprite;
}

std::shared_ptr<const CSprite> CSpriteAtlas::Find(std::string_view name) const
{
    // The map's transparent comparison lets a string_view be looked up without making a string of
    // it.
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

std::shared_ptr<const CSprite> CSpriteAtlas::Pack(std::string name, int width, int height, std::span<const std::uint8_t> rgba, vec4 border,
                                                  float pixelsPerUnit)
{
    int paddedWidth = width + 2 * AtlasPadding;
    int paddedHeight = height + 2 * AtlasPadding;
    std::optional<CShelfPacker::SPlace> place;
    std::size_t page = 0;
    // Older pages are tried first, so their remaining room is used before another page is made.
    // The loop leaves `page` at the index of the page that took the block.
    for (; page < _packers.size(); ++page)
    {
        if ((place = _packers[page]->Place(paddedWidth, paddedHeight)))
        {
            break;
        }
    }
    if (!place)
    {
        _pages.push_back(std::make_shared<CUiTexture>(_pageSize, _pageSize, ETextureFormat::Rgba8));
        _packers.push_back(std::make_unique<CShelfPacker>(_pageSize));
        page = _pages.size() - 1;
        // An empty page has to take the block, as `place` is used below without a test; Add
        // ensures it by sending larger sprites elsewhere.
        place = _packers[page]->Place(paddedWidth, paddedHeight);
    }
    // The block with its padding, each padding pixel a copy of the nearest edge pixel: each row is the source row
    // between copies of its end pixels, and the padding rows above and below copies of the first and last rows. The
    // block's memory is kept from one sprite to the next, up to a size, as a large one costs more to map afresh than to
    // fill.
    const std::size_t sourceRow = static_cast<std::size_t>(width) * 4;
    // A 10 by 6 sprite becomes a block of 14 by 10: rows of 56 bytes where the source has 40, and
    // 560 bytes in all.
    const std::size_t paddedRow = static_cast<std::size_t>(paddedWidth) * 4;
    _block.resize(paddedRow * static_cast<std::size_t>(paddedHeight));
    for (int y = 0; y < height; ++y)
    {
        const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(y) * sourceRow;
        std::uint8_t* to = _block.data() + static_cast<std::size_t>(y + AtlasPadding) * paddedRow;
        // For a sprite 10 pixels wide, columns 0 and 1 repeat its first pixel and columns 12 and
        // 13 its last.
        for (int x = 0; x < AtlasPadding; ++x)
        {
            std::copy(from, from + 4, to + static_cast<std::size_t>(x) * 4);
            std::copy(from + sourceRow - 4, from + sourceRow, to + static_cast<std::size_t>(AtlasPadding + width + x) * 4);
        }
        std::copy(from, from + sourceRow, to + static_cast<std::size_t>(AtlasPadding) * 4);
    }
    // Has to follow the loop above, since it copies finished rows, side padding included; that is
    // how the corners of the block get the sprite's corner pixels.
    for (int y = 0; y < AtlasPadding; ++y)
    {
        const std::uint8_t* first = _block.data() + static_cast<std::size_t>(AtlasPadding) * paddedRow;
        const std::uint8_t* last = _block.data() + static_cast<std::size_t>(AtlasPadding + height - 1) * paddedRow;
        std::copy(first, first + paddedRow, _block.data() + static_cast<std::size_t>(y) * paddedRow);
        std::copy(last, last + paddedRow, _block.data() + static_cast<std::size_t>(AtlasPadding + height + y) * paddedRow);
    }
    _pages[page]->Write(place->X, place->Y, paddedWidth, paddedHeight, _block);
    if (_block.capacity() > KeptBlockBytes)
    {
        _block = {};
    }
    // The sprite's rectangle leaves the padding out: a block placed at (14, 0) gives a sprite that
    // starts at (16, 2).
    SRect rect{vec2(static_cast<float>(place->X + AtlasPadding), static_cast<float>(place->Y + AtlasPadding)),
               vec2(static_cast<float>(width), static_cast<float>(height))};
    return std::make_shared<const CSprite>(std::move(name), _pages[page], rect, border, pixelsPerUnit);
}

} // namespace Platform
