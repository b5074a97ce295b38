/*
 * Lends render targets for reuse and keeps a named list of targets for debugging. The current pool
 * is one pointer for the process: constructing a pool makes it current, and the borrowing calls go
 * through it. Take moves a target from the free list, or a new one, to the lent set, and Give
 * moves it back, so the pool has it in one of the two at a time. The debugging list holds its
 * targets weakly and takes no part in lending.
 */
#include "platform/render/postprocess/RenderTexture.h"

#include "platform/core/Log.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/RenderTarget.h"

#include <algorithm>
#include <map>

namespace Platform
{

namespace
{

CRenderTexturePool*& CurrentPool()
{
    static CRenderTexturePool* pool = nullptr;
    return pool;
}

std::map<const CRenderTarget*, std::pair<std::weak_ptr<CRenderTarget>, std::string>>& UsedTextures()
{
    static std::map<const CRenderTarget*, std::pair<std::weak_ptr<CRenderTarget>, std::string>> used;
    return used;
}

} // namespace

CRenderTexturePool::CRenderTexturePool() : _previous(CurrentPool())
{
    // The initialiser has already saved the pool replaced here: with A current, making B leaves A
    // to come back when B ends.
    CurrentPool() = this;
}

CRenderTexturePool::~CRenderTexturePool()
{
    if (CurrentPool() == this)
    {
        CurrentPool() = _previous;
    }
}

CRenderTexturePool& CRenderTexturePool::Current()
{
    if (!CurrentPool())
    {
        throw CRenderError("no renderer is drawing: there is no pool of render textures");
    }
    return *CurrentPool();
}

CRenderTexturePool* CRenderTexturePool::TryCurrent()
{
    return CurrentPool();
}

std::shared_ptr<CRenderTarget> CRenderTexturePool::Take(int width, int height, bool depth)
{
    if (width <= 0 || height <= 0)
    {
        throw CRenderError("a render texture of " + std::to_string(width) + "x" + std::to_string(height) + " was asked for");
    }
    // Only an exact match will do: a free 512x512 target with depth does not serve a request for
    // 512x512 without it.
    auto found = std::find_if(_free.begin(), _free.end(), [&](const auto& texture)
                              { return texture->Width() == width && texture->Height() == height && texture->HasDepth() == depth; });
    std::shared_ptr<CRenderTarget> texture;
    if (found != _free.end())
    {
        texture = *found;
        _free.erase(found);
    }
    else
    {
        // A free one of another size is remade rather than kept beside a new one: sizes change with the window.
        if (_free.size() >= 16)
        {
            // The front is the one given back longest ago, since Give adds at the end.
            _free.erase(_free.begin());
        }
        texture = std::make_shared<CRenderTarget>(width, height, depth);
    }
    _lent.insert(texture.get());
    return texture;
}

bool CRenderTexturePool::Give(const std::shared_ptr<CRenderTarget>& texture)
{
    // Erasing from the lent set is also the test: a second return finds nothing there, so a target
    // cannot enter the free list twice.
    if (!texture || _lent.erase(texture.get()) == 0)
    {
        return false;
    }
    _free.push_back(texture);
    return true;
}

std::shared_ptr<CRenderTarget> CRenderTexture::GetTemporary(int width, int height, int depthBits, int /*antiAliasing*/,
                                                            std::string_view /*name*/, bool /*hdr*/)
{
    return CRenderTexturePool::Current().Take(width, height, depthBits > 0);
}

void CRenderTexture::TryReleaseTemporary(std::shared_ptr<CRenderTarget>& texture)
{
    if (!texture)
    {
        return;
    }
    CRenderTexturePool* pool = CRenderTexturePool::TryCurrent();
    if (!pool || !pool->Give(texture))
    {
        LogWarning("a render texture of {}x{} was given back that was not lent", texture->Width(), texture->Height());
    }
    // The caller's handle is emptied even when the pool refused the texture.
    texture.reset();
}

void CRenderTexture::AddUsedTexture(const std::shared_ptr<CRenderTarget>& texture, std::string name)
{
    if (texture)
    {
        UsedTextures()[texture.get()] = {texture, std::move(name)};
    }
}

void CRenderTexture::RemoveUsedTexture(const std::shared_ptr<CRenderTarget>& texture)
{
    UsedTextures().erase(texture.get());
}

void CRenderTexture::LogUsedTextures()
{
    for (const auto& [key, entry] : UsedTextures())
    {
        // An entry does not keep its target alive; one whose target is gone is passed over.
        if (auto texture = entry.first.lock())
        {
            LogInfo("render texture {}: {}x{}", entry.second, texture->Width(), texture->Height());
        }
    }
}

} // namespace Platform
