#include "platform/render/Renderer.h"

#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/OverlayDrawer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/postprocess/Graphics.h"
#include "platform/render/postprocess/PostProcess.h"
#include "platform/render/postprocess/RenderTexture.h"
#include "platform/render/renderers/Decal.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/StaticBatch.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/render/resources/Shader.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Platform
{

namespace
{

/// A pass with an owner: it runs while the owner lives, in order, then by when it was added.
template <class T>
struct SOwnedPass
{
    int Order;
    std::uint64_t Sequence;
    std::shared_ptr<SLifeToken> Owner;
    T Pass;
};

template <class T>
using COwnedList = std::vector<std::shared_ptr<SOwnedPass<T>>>;

template <class T>
void AddOwned(COwnedList<T>& list, const CLifetimeOwner& owner, int order, T pass, std::uint64_t& sequence)
{
    list.push_back(std::make_shared<SOwnedPass<T>>(SOwnedPass<T>{order, sequence++, owner.Lifetime().Token(), std::move(pass)}));
    StableSort(list, [](const auto& a, const auto& b) { return a->Order < b->Order; });
}

template <class T>
void DropEnded(COwnedList<T>& list)
{
    std::erase_if(list, [](const auto& entry) { return !entry->Owner->Alive; });
}

} // namespace

namespace
{

/// Lets draw calls and clears through, or leaves them out, until it ends; then as they were.
class CRasterHold final
{
public:
    explicit CRasterHold(bool rasterise) : _before(CGpu::SetRasterising(rasterise)) {}
    ~CRasterHold() { CGpu::SetRasterising(_before); }
    CRasterHold(const CRasterHold&) = delete;
    CRasterHold& operator=(const CRasterHold&) = delete;

private:
    bool _before;
};

CRenderer*& CurrentRenderer()
{
    static CRenderer* renderer = nullptr;
    return renderer;
}

} // namespace

CRenderer* CRenderer::TryCurrent()
{
    return CurrentRenderer();
}

struct CRenderer::SState
{
    explicit SState(std::filesystem::path folder) : Assets(std::move(folder)), Scene(Assets), Overlay(Assets) {}

    CRenderAssets Assets;
    CRenderTexturePool Pool;
    CSceneDrawer Scene;
    COverlayDrawer Overlay;
    CColorGradePass Grade;
    COwnedList<std::function<void(COverlayDrawer&)>> Overlays;
    COwnedList<IPostPass*> PostPasses;
    // Kept from frame to frame so that a frame allocates nothing for its lists.
    COwnedList<std::function<void(COverlayDrawer&)>> OverlaySnapshot;
    std::vector<CCamera*> Cameras;
    std::vector<IPostPass*> ActivePost;
    std::uint64_t Sequence = 0;
    std::unique_ptr<CRenderTarget> SceneTarget;
    std::unique_ptr<CRenderTarget> PostTargets[2];
};

CRenderer::CRenderer(CWindow& window, CFrameLoop& loop, CGraphicsQuality& quality, SRendererSettings settings)
    : _window(window),
      _quality(quality),
      _state(std::make_unique<SState>(settings.ContentFolder.empty() ? CRenderAssets::DefaultContentFolder() : settings.ContentFolder))
{
    AddPostPass(*this, 0, _state->Grade);
    CGraphics::Init(_state->Assets);
    _previous = CurrentRenderer();
    CurrentRenderer() = this;
    // Draws between frames (a camera rendered on request) count towards the next frame, but none from before this renderer.
    CGpu::FrameCounters() = {};
    // Whatever the frame renders on request inside it (a pass's own view) follows the frame.
    loop.AddPhaseWork(EFramePhase::Draw, *this, [this] { Draw(_rasterising); });
    // A frame left undrawn still renders on request (the kill camera's warm-up, the armory's viewer). Those draws were
    // that frame's work: carried on, they swelled the next drawn frame's count by every undrawn frame's renders.
    loop.AddPhaseWork(EFramePhase::EndOfFrame, *this,
                      [&loop]
                      {
                          if (!loop.IsDrawing())
                          {
                              CGpu::FrameCounters() = {};
                          }
                      });
    // The level in use is the game's to set, and to tell, before the first frame.
    LogInfo("renderer on {}, which counts as a {} device", CGpu::RendererName(), EnumName(_quality.DeviceLevel()));
}

CRenderer::~CRenderer()
{
    Lifetime().End();
    // Published pictures belong to this renderer's pool, and the screen copies to its context.
    CShaderGlobals::Clear();
    CGraphics::Forget(_state->Assets);
    if (CurrentRenderer() == this)
    {
        CurrentRenderer() = _previous;
    }
}

glm::ivec2 CRenderer::ScreenSize() const
{
    return {_window.PixelWidth(), _window.PixelHeight()};
}

CRenderAssets& CRenderer::Assets()
{
    return _state->Assets;
}

CColorGradePass& CRenderer::ColorGrade()
{
    return _state->Grade;
}

void CRenderer::HideWorld(const void* holder, bool hidden)
{
    std::erase(_worldHolders, holder);
    if (hidden)
    {
        _worldHolders.push_back(holder);
    }
}

bool CRenderer::IsWorldStill() const
{
    const bool hidden = IsWorldHidden();
    return std::ranges::none_of(CEnabledComponents<CCamera>::All(),
                                [hidden](const CCamera* camera)
                                {
                                    if (camera->Target())
                                    {
                                        return true;
                                    }
                                    // A camera that sees no layer draws only its clear colour, the same every frame.
                                    const bool clearOnly = camera->LayerMask() == 0 && camera->Clear() != ECameraClear::Sky;
                                    return !hidden && !clearOnly;
                                });
}

void CRenderer::AddOverlay(const CLifetimeOwner& owner, int order, std::function<void(COverlayDrawer&)> draw)
{
    AddOwned(_state->Overlays, owner, order, std::move(draw), _state->Sequence);
}

void CRenderer::AddPostPass(const CLifetimeOwner& owner, int order, IPostPass& pass)
{
    AddOwned(_state->PostPasses, owner, order, &pass, _state->Sequence);
}

glm::ivec2 CRenderer::ScaledSize(int windowWidth, int windowHeight, float renderScale)
{
    float wanted = std::round(1080.0f * std::max(renderScale, 0.05f));
    int width = std::clamp(static_cast<int>(wanted), 1, std::max(windowWidth, 1));
    int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * windowHeight / std::max(windowWidth, 1))));
    return {width, height};
}

/// Loads what content named but nothing has loaded yet, and merges static batches whose meshes are all there.
static void PrepareContent(CRenderAssets& assets)
{
    for (CMeshRenderer* renderer : CEnabledComponents<CMeshRenderer>::All())
    {
        if (renderer->MeshAsset().NeedsLoading())
        {
            SMeshAsset asset = renderer->MeshAsset();
            if (assets.Resolve(asset))
            {
                renderer->SetMeshAsset(std::move(asset));
            }
        }
    }
    for (CDecal* decal : CEnabledComponents<CDecal>::All())
    {
        if (!decal->Texture() && !decal->TexturePath().empty())
        {
            try
            {
                decal->SetTexture(assets.Texture(decal->TexturePath()));
            }
            catch (const std::exception& failure)
            {
                LogError("decal texture {}: {}", decal->TexturePath(), failure.what());
                decal->SetTexture(assets.White());
            }
        }
    }
    // By index: building a batch enables the renderers it makes, and the list may change under it.
    const auto& batches = CEnabledComponents<CStaticBatch>::All();
    for (std::size_t i = 0; i < batches.size(); ++i)
    {
        if (!batches[i]->IsBuilt())
        {
            batches[i]->Build(&assets);
        }
    }
}

void CRenderer::FinishFrame()
{
    glFinish();
}

void CRenderer::DrawFrame()
{
    Draw(true);
}

void CRenderer::Draw(bool rasterise)
{
    const CRasterHold hold(rasterise);
    SState& state = *_state;
    const SGraphicsSettings& settings = _quality.Settings();
    PrepareContent(state.Assets);
    state.Scene.BeginFrame();
    DropEnded(state.Overlays);
    DropEnded(state.PostPasses);

    std::vector<CCamera*>& cameras = state.Cameras;
    cameras.assign(CEnabledComponents<CCamera>::All().begin(), CEnabledComponents<CCamera>::All().end());
    // Equal depths keep the order the cameras were enabled in (the list's order); no stable sort, which would allocate.
    const auto& enabled = CEnabledComponents<CCamera>::All();
    auto position = [&enabled](const CCamera* camera) { return std::find(enabled.begin(), enabled.end(), camera) - enabled.begin(); };
    std::sort(cameras.begin(), cameras.end(), [&](const CCamera* a, const CCamera* b)
              { return a->Depth() < b->Depth() || (a->Depth() == b->Depth() && position(a) < position(b)); });
    for (CCamera* camera : cameras)
    {
        if (const auto& target = camera->Target())
        {
            CCamera::BeforeRender()(*camera);
            state.Scene.Draw(*camera, target->Framebuffer(), target->Width(), target->Height(), settings, _outline);
        }
    }
    // The cameras that draw to the screen; none while the UI covers the world.
    std::erase_if(cameras, [hidden = IsWorldHidden()](const CCamera* camera) { return hidden || camera->Target() != nullptr; });

    int windowWidth = _window.PixelWidth();
    int windowHeight = _window.PixelHeight();
    glm::ivec2 size = ScaledSize(windowWidth, windowHeight, settings.RenderScale);
    std::vector<IPostPass*>& post = state.ActivePost;
    post.clear();
    if (settings.PostProcessing && !cameras.empty() && cameras.front()->PostProcessing())
    {
        for (const auto& entry : state.PostPasses)
        {
            if (entry->Pass->IsActive())
            {
                post.push_back(entry->Pass);
            }
        }
    }
    // Straight to the window when there is no 3D picture, or it needs neither scaling nor post-processing: one copy fewer.
    bool direct = cameras.empty() || (size == glm::ivec2(windowWidth, windowHeight) && post.empty());
    if (!direct)
    {
        if (!state.SceneTarget)
        {
            state.SceneTarget = std::make_unique<CRenderTarget>(size.x, size.y);
        }
        state.SceneTarget->Resize(size.x, size.y);
    }
    unsigned int sceneFramebuffer = direct ? 0 : state.SceneTarget->Framebuffer();
    bool coversAll = !cameras.empty() && cameras.front()->Viewport() == vec4(0, 0, 1, 1) &&
                     (cameras.front()->Clear() == ECameraClear::Sky || cameras.front()->Clear() == ECameraClear::Color);
    if (!coversAll)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClearColor(0, 0, 0, 1);
        if (CGpu::Rasterises())
        {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
    }
    // Passes that draw views of their own for these cameras (a reflection) leave their targets bound.
    BeginContextRendering(cameras);
    for (CCamera* camera : cameras)
    {
        CCamera::BeforeRender()(*camera);
        state.Scene.Draw(*camera, sceneFramebuffer, size.x, size.y, settings, _outline);
    }
    EndContextRendering(cameras);

    if (!direct)
    {
        const CTexture* source = state.SceneTarget->Color().get();
        if (post.empty())
        {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            CPostPassContext(state.Assets, *source, windowWidth, windowHeight)
                .DrawFullScreen(state.Assets.Shader("fullscreen.vert", "blit.frag"));
        }
        for (std::size_t i = 0; i < post.size(); ++i)
        {
            bool last = i + 1 == post.size();
            CRenderTarget* destination = nullptr;
            if (!last)
            {
                auto& target = state.PostTargets[i % 2];
                if (!target)
                {
                    target = std::make_unique<CRenderTarget>(size.x, size.y);
                }
                target->Resize(size.x, size.y);
                destination = target.get();
            }
            glBindFramebuffer(GL_FRAMEBUFFER, destination ? destination->Framebuffer() : 0);
            post[i]->Render(
                CPostPassContext(state.Assets, *source, destination ? size.x : windowWidth, destination ? size.y : windowHeight));
            if (destination)
            {
                source = destination->Color().get();
            }
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    state.Overlay.Begin(windowWidth, windowHeight);
    // A snapshot: an overlay may add another while it draws.
    state.OverlaySnapshot.assign(state.Overlays.begin(), state.Overlays.end());
    for (const auto& entry : state.OverlaySnapshot)
    {
        if (!entry->Owner->Alive)
        {
            continue;
        }
        try
        {
            entry->Pass(state.Overlay);
            state.Overlay.Flush();
        }
        catch (...)
        {
            state.Overlay.Flush();
            LogCurrentException("overlay pass");
        }
    }
    state.OverlaySnapshot.clear();
    CGpu::CheckErrors("drawing the frame");
    _lastFrame = CGpu::FrameCounters();
    CGpu::FrameCounters() = {};
}

void CRenderer::RenderCamera(CCamera& camera, CRenderTarget& target)
{
    // Asked for outside the frame's drawing, perhaps before any frame was drawn (the still under a pause menu while
    // frames go undrawn): what content named is loaded first, as a drawn frame would have.
    PrepareContent(_state->Assets);
    RenderCamera(camera, target, _quality.Settings());
}

void CRenderer::RenderCamera(CCamera& camera, CRenderTarget& target, const SGraphicsSettings& settings)
{
    CCamera::BeforeRender()(camera);
    _state->Scene.Draw(camera, target.Framebuffer(), target.Width(), target.Height(), settings, _outline);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

CImage CRenderer::ReadScreen() const
{
    int width = _window.PixelWidth();
    int height = _window.PixelHeight();
    CImage image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    CGpu::CheckErrors("reading the screen");
    image.FlipRows();
    // The window's alpha is whatever blending left; a screenshot is opaque.
    for (auto& pixel : image.Pixels())
    {
        pixel.a = 255;
    }
    return image;
}

void CRenderer::SaveScreenshot(const std::filesystem::path& file) const
{
    ReadScreen().SavePng(file);
}

} // namespace Platform
