#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CRenderTarget;

/// The pictures that passes borrow for a frame or two (a reflection, the steps of a blur), kept for reuse once
/// given back. The renderer owns it, so the GL objects go while the context still stands.
class CRenderTexturePool final
{
public:
    CRenderTexturePool();
    ~CRenderTexturePool();
    CRenderTexturePool(const CRenderTexturePool&) = delete;
    CRenderTexturePool& operator=(const CRenderTexturePool&) = delete;

    /// The pool of the renderer now drawing; throws when there is none.
    static CRenderTexturePool& Current();
    static CRenderTexturePool* TryCurrent();

    std::shared_ptr<CRenderTarget> Take(int width, int height, bool depth);
    /// False when the texture is not one of this pool's lent ones (given back twice, or never lent).
    bool Give(const std::shared_ptr<CRenderTarget>& texture);
    /// How many are lent out now.
    std::size_t LentCount() const { return _lent.size(); }
    std::size_t FreeCount() const { return _free.size(); }

private:
    std::vector<std::shared_ptr<CRenderTarget>> _free;
    std::set<const CRenderTarget*> _lent;
    CRenderTexturePool* _previous = nullptr;
};

/// Borrowed pictures through the current renderer's pool.
class CRenderTexture final
{
public:
    CRenderTexture() = delete;

    /// A picture of that size from the pool; depth bits above 0 give it a depth buffer. The pipeline draws 8-bit
    /// colour throughout, which is also its HDR format, and without multisampling, so those two asks change
    /// nothing; the name is for the caller's bookkeeping.
    static std::shared_ptr<CRenderTarget> GetTemporary(int width, int height, int depthBits, int antiAliasing, std::string_view name,
                                                       bool hdr);
    /// Gives a borrowed picture back and clears the handle; an empty handle is left alone.
    static void TryReleaseTemporary(std::shared_ptr<CRenderTarget>& texture);

    /// A debugging list of pictures someone wants to watch, with names.
    static void AddUsedTexture(const std::shared_ptr<CRenderTarget>& texture, std::string name);
    static void RemoveUsedTexture(const std::shared_ptr<CRenderTarget>& texture);
    static void LogUsedTextures();
};

} // namespace Platform
