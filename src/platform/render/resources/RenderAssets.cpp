#include "platform/render/resources/RenderAssets.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Model.h"
#include "platform/render/resources/Shader.h"

#include <algorithm>

namespace Platform
{

CRenderAssets::CRenderAssets(std::filesystem::path contentFolder, SLodOptions lods)
    : _folder(std::move(contentFolder)), _lods(std::move(lods))
{
}

CRenderAssets::~CRenderAssets() = default;

std::filesystem::path CRenderAssets::DefaultContentFolder()
{
    // The baked content of the build the program belongs to (build/content beside build/bin): the game runs on
    // what the baker made. The sources next to the build serve only where nothing was baked yet (a test run
    // before the first bake), since shaders need no baking.
    const auto program = ProgramFolder();
    std::error_code error;
    for (auto beside : {program / ".." / "content", program / ".." / ".." / "content"})
    {
        if (std::filesystem::is_directory(beside / "shaders", error))
        {
            return std::filesystem::weakly_canonical(beside, error);
        }
    }
    return std::filesystem::current_path(error) / "content";
}

std::filesystem::path CRenderAssets::Locate(std::string_view path) const
{
    std::filesystem::path relative(path);
    bool climbs = false;
    for (const auto& part : relative)
    {
        climbs = climbs || part == "..";
    }
    // Content names files below the content folder; anything else is refused rather than read.
    if (path.empty() || relative.is_absolute() || climbs)
    {
        throw CRenderError("asset path \"" + std::string(path) + "\" must lie below the content folder");
    }
    return _folder / relative;
}

std::shared_ptr<CModel> CRenderAssets::Model(std::string_view path)
{
    auto found = _models.find(path);
    if (found != _models.end())
    {
        return found->second;
    }
    auto model = CModel::Load(Locate(path), std::string(path), &_lods);
    _models.emplace(std::string(path), model);
    return model;
}

std::shared_ptr<CTexture> CRenderAssets::Texture(std::string_view path, const STextureOptions& options)
{
    auto found = _textures.find(path);
    if (found != _textures.end())
    {
        return found->second;
    }
    auto texture = CTexture::Load(Locate(path), options);
    _textures.emplace(std::string(path), texture);
    return texture;
}

bool CRenderAssets::Resolve(SMeshAsset& asset)
{
    if (!asset.NeedsLoading())
    {
        return asset.Mesh != nullptr;
    }
    if (_failed.contains(asset.Path))
    {
        return false;
    }
    try
    {
        std::string_view path = asset.Path;
        std::size_t hash = path.find('#');
        auto model = Model(path.substr(0, hash));
        std::size_t index = 0;
        if (hash != std::string_view::npos)
        {
            auto found = model->FindMesh(path.substr(hash + 1));
            if (!found)
            {
                throw CRenderError("the model has no mesh named " + std::string(path.substr(hash + 1)));
            }
            index = *found;
        }
        if (index >= model->Meshes().size())
        {
            throw CRenderError("the model has no meshes");
        }
        asset.Mesh = model->Meshes()[index];
        if (!asset.Material)
        {
            asset.Material = model->MeshMaterials()[index];
        }
        return true;
    }
    catch (const std::exception& failure)
    {
        _failed.insert(asset.Path);
        LogError("cannot load {}: {}", asset.Path, failure.what());
        return false;
    }
}

CShaderProgram& CRenderAssets::Shader(std::string_view vertex, std::string_view fragment, std::string_view defines)
{
    std::string key = std::string(vertex) + "|" + std::string(fragment) + "|" + std::string(defines);
    auto found = _shaders.find(key);
    if (found != _shaders.end())
    {
        return *found->second;
    }
    auto program = CShaderProgram::Load(Locate("shaders/" + std::string(vertex)), Locate("shaders/" + std::string(fragment)), defines);
    return *_shaders.emplace(std::move(key), std::move(program)).first->second;
}

const std::shared_ptr<CTexture>& CRenderAssets::White()
{
    if (!_white)
    {
        _white = CTexture::FromImage(CImage(1, 1, u8vec4(255)), STextureOptions{.Linear = false});
    }
    return _white;
}

void CRenderAssets::ReleaseUnused()
{
    // Renderers hold a model's meshes and materials rather than the model: it is in use while any of them is, or a
    // later request would load a second copy of it.
    auto held = [](const auto& parts) { return std::ranges::any_of(parts, [](const auto& part) { return part.use_count() > 1; }); };
    std::erase_if(_models, [&](const auto& entry)
                  { return entry.second.use_count() == 1 && !held(entry.second->Meshes()) && !held(entry.second->MeshMaterials()); });
    // After the models, whose materials may have held the last reference to a texture.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace Platform
