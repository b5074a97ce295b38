/*
 * Uploads and draws the triangle lists of canvases with OpenGL ES, and decides which texture pages
 * read from files stay on the GPU. Draw runs a frame: it deletes GL objects whose owners are gone,
 * saves the GL state, passes the canvases to DrawCanvas, evicts pages and restores the state.
 * DrawCanvas uploads a changed draw list, then picks a program, texture and scissor for a batch,
 * or calls itself for a nested canvas. SState holds what these steps share. Eviction reads the
 * draw times that NoteDrawn records, so it has to follow the drawing.
 */
#include "platform/ui/draw/UiRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/render/resources/Gpu.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/UiMaterial.h"
#include "platform/ui/graphics/UiTexture.h"

#include <GLES3/gl3.h>

#include <map>
#include <set>

namespace Platform
{

namespace
{

// Maps canvas units to clip space with the origin at the bottom left: on an 800 by 600 canvas (0,
// 0) becomes (-1, -1) and (400, 300) becomes (0, 0). The locations have to match the layout set in
// DrawCanvas. The version directive must open the source, so no line break may come before it.
const char* UiVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in float a_grey;
uniform vec2 u_canvasSize;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_uv1;
out float v_grey;
void main()
{
    v_uv = a_uv;
    v_color = a_color;
    v_uv1 = a_uv1;
    v_grey = a_grey;
    gl_Position = vec4(a_position / u_canvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Goes in front of the shade and the main of every program here, so a material's shade can read
// these inputs too. A uniform that the finished program does not use gets the location -1.
const char* UiFragmentHead = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_uv1;
in float v_grey;
uniform sampler2D u_texture;
uniform int u_alphaTexture;
out vec4 fragColor;
)";

// UiFragmentMain calls Shade with these arguments, so the source a material supplies has to define
// a function of this signature.
const char* UiDefaultShade = R"(
vec4 Shade(vec4 texel, vec4 color, vec2 uv, vec2 uv1)
{
    return texel * color;
}
)";

/// What a material's shade, or a greyed image, gets: the texel as coverage or colour, greyed as far as asked.
const char* UiFragmentMain = R"(
void main()
{
    vec4 texel = texture(u_texture, v_uv);
    if (u_alphaTexture == 1)
    {
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    }
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    texel.rgb = mix(texel.rgb, vec3(grey), v_grey);
    fragColor = Shade(texel, v_color, v_uv, v_uv1);
}
)";

// The same for the default shade, one program for each kind of batch, so that most pixels take a program of one line:
// in the software renderer the general one cost half again as much a pixel, and the texture read most of the rest.
// Grey leaves white as it is, so only coloured textures need it.
const char* UiPlainMain = R"(
void main()
{
    fragColor = v_color;
}
)";

// A one-channel texture holds its value in red; it becomes the alpha of a white texel, which the
// vertex colour then tints.
const char* UiCoverageMain = R"(
void main()
{
    fragColor = vec4(1.0, 1.0, 1.0, texture(u_texture, v_uv).r) * v_color;
}
)";

const char* UiColourMain = R"(
void main()
{
    fragColor = texture(u_texture, v_uv) * v_color;
}
)";

// The caller owns the returned shader. On failure the shader is deleted before the throw, so
// nothing is left to free.
GLuint CompileShader(GLenum kind, const std::string& source)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("UI shader does not compile: ") + log);
    }
    return shader;
}

// A location of -1 means the program has no such uniform; GL ignores a value set there, so
// DrawCanvas sets the uniforms without asking which program it has.
struct SUiProgram
{
    GLuint Program = 0;
    GLint CanvasSize = -1;
    GLint Texture = -1;
    GLint AlphaTexture = -1;
};

// Joins head, shade and main into one fragment source. The caller owns the program returned; on a
// failure everything created up to then is deleted before the exception leaves.
SUiProgram LinkProgram(const std::string& shadeSource, const char* main = UiFragmentMain)
{
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, UiVertexShader);
    GLuint fragment = 0;
    try
    {
        fragment = CompileShader(GL_FRAGMENT_SHADER, std::string(UiFragmentHead) + shadeSource + main);
    }
    catch (...)
    {
        // The vertex shader already exists when the fragment shader fails, and no program holds it
        // yet.
        glDeleteShader(vertex);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("UI shader does not link: ") + log);
    }
    SUiProgram out;
    out.Program = program;
    out.CanvasSize = glGetUniformLocation(program, "u_canvasSize");
    out.Texture = glGetUniformLocation(program, "u_texture");
    out.AlphaTexture = glGetUniformLocation(program, "u_alphaTexture");
    return out;
}

/// The GL state the UI changes, put back after it has drawn.
struct SSavedGlState
{
    GLboolean Blend, DepthTest, CullFace, ScissorTest, StencilTest;
    GLint BlendSrcRgb, BlendDstRgb, BlendSrcAlpha, BlendDstAlpha;
    GLint Program, VertexArray, ArrayBuffer, ActiveTexture, Texture;
    GLint Viewport[4];

    void Save()
    {
        Blend = glIsEnabled(GL_BLEND);
        DepthTest = glIsEnabled(GL_DEPTH_TEST);
        CullFace = glIsEnabled(GL_CULL_FACE);
        ScissorTest = glIsEnabled(GL_SCISSOR_TEST);
        StencilTest = glIsEnabled(GL_STENCIL_TEST);
        glGetIntegerv(GL_BLEND_SRC_RGB, &BlendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &BlendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &BlendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &BlendDstAlpha);
        glGetIntegerv(GL_CURRENT_PROGRAM, &Program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &VertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &ArrayBuffer);
        // The active unit is read before the switch to unit 0, or the caller's choice would be
        // lost. The texture binding read next is that of unit 0, the only unit the UI uses.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &ActiveTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &Texture);
        glGetIntegerv(GL_VIEWPORT, Viewport);
    }

    void Restore() const
    {
        auto set = [](GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); };
        set(GL_BLEND, Blend);
        set(GL_DEPTH_TEST, DepthTest);
        set(GL_CULL_FACE, CullFace);
        set(GL_SCISSOR_TEST, ScissorTest);
        set(GL_STENCIL_TEST, StencilTest);
        glBlendFuncSeparate(static_cast<GLenum>(BlendSrcRgb), static_cast<GLenum>(BlendDstRgb), static_cast<GLenum>(BlendSrcAlpha),
                            static_cast<GLenum>(BlendDstAlpha));
        glUseProgram(static_cast<GLuint>(Program));
        glBindVertexArray(static_cast<GLuint>(VertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(ArrayBuffer));
        // Unit 0 must still be active here, as Draw leaves it, so that the texture returns to the
        // unit it was read from; only then is the caller's unit made active again.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(Texture));
        glActiveTexture(static_cast<GLenum>(ActiveTexture));
        glViewport(Viewport[0], Viewport[1], Viewport[2], Viewport[3]);
    }
};

} // namespace

// What outlives a single frame, together with the notes of the frame being drawn. It stays at one
// address for the renderer's life, which the release hook relies on.
struct CUiRenderer::SState
{
    struct SCanvasBuffers
    {
        // Tells whether the canvas still lives, which the raw pointer used as the map's key
        // cannot. Draw deletes the GL objects of an entry whose reference has become empty.
        CRef<CCanvas> Canvas;
        GLuint VertexArray = 0;
        GLuint Vertices = 0;
        GLuint Indices = 0;
        // The draw list version now in the buffers. 0 stands for nothing uploaded, so a list needs
        // another version to be sent.
        std::uint64_t UploadedVersion = 0;
        // Capacities are in bytes, not in elements, and only grow.
        std::size_t VertexCapacity = 0;
        std::size_t IndexCapacity = 0;
    };
    std::map<const CCanvas*, SCanvasBuffers> Buffers;
    // Filled when a material is first drawn. Map nodes do not move, so Bound may point into it
    // while further materials are added.
    std::map<const CUiMaterial*, SUiProgram> Programs;
    // Keeps each material in Programs alive, so that its address cannot pass to another material,
    // which would then be drawn with the wrong program.
    std::vector<std::shared_ptr<const CUiMaterial>> KnownMaterials;
    /// The default shade: the general program, and those for plain colours, glyph coverage and ungreyed colours.
    SUiProgram Default;
    SUiProgram Plain;
    SUiProgram Coverage;
    SUiProgram Colour;
    GLuint White = 0;
    // Texture names waiting for a glDeleteTextures, which the next Draw or the destructor makes.
    std::vector<std::uint32_t> Released;
    // The program DrawCanvas last made current, compared by address to skip needless switches. It
    // holds only within one Draw.
    const SUiProgram* Bound = nullptr;
    /// Pages read from files that went to the GPU; the ones it no longer holds are dropped from the list.
    std::vector<std::weak_ptr<CUiTexture>> FilePages;
    /// The unscaled clock of the frame being drawn, in seconds.
    double Now = 0;
    /// Whether the frame being drawn lets go of the file pages it does not draw, and those it drew.
    bool DropNotShown = false;
    // Filled only while DropNotShown is set. The pointers are compared and never followed.
    std::set<const CUiTexture*> DrawnThisFrame;
};

CUiRenderer::CUiRenderer() : _state(std::make_unique<SState>())
{
    _state->Default = LinkProgram(UiDefaultShade);
    _state->Plain = LinkProgram(UiDefaultShade, UiPlainMain);
    _state->Coverage = LinkProgram(UiDefaultShade, UiCoverageMain);
    _state->Colour = LinkProgram(UiDefaultShade, UiColourMain);
    glGenTextures(1, &_state->White);
    glBindTexture(GL_TEXTURE_2D, _state->White);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Textures freed while the renderer lives are deleted at its next frame, on the main thread with the context.
    CUiTexture::SetReleaseHook([state = _state.get()](std::uint32_t name) { state->Released.push_back(name); });
}

CUiRenderer::~CUiRenderer()
{
    // The hook points at the state, so it goes first; a texture freed after this must not write to
    // a destroyed list.
    CUiTexture::SetReleaseHook(nullptr);
    for (auto& [canvas, buffers] : _state->Buffers)
    {
        glDeleteVertexArrays(1, &buffers.VertexArray);
        glDeleteBuffers(1, &buffers.Vertices);
        glDeleteBuffers(1, &buffers.Indices);
    }
    for (auto& [material, program] : _state->Programs)
    {
        glDeleteProgram(program.Program);
    }
    for (const SUiProgram* program : {&_state->Default, &_state->Plain, &_state->Coverage, &_state->Colour})
    {
        glDeleteProgram(program->Program);
    }
    glDeleteTextures(1, &_state->White);
    if (!_state->Released.empty())
    {
        glDeleteTextures(static_cast<GLsizei>(_state->Released.size()), _state->Released.data());
    }
}

namespace
{

/// Uploads what changed; true when a page read from its file went to the GPU.
bool UploadTexture(CUiTexture& texture)
{
    auto& gpu = texture.Gpu();
    // A texture is left alone when it is external, or when its GL texture exists and already has
    // the current version.
    if (texture.IsExternal() || (gpu.Name != 0 && gpu.UploadedVersion == texture.Version()))
    {
        return false;
    }
    GLenum internal = texture.Format() == ETextureFormat::Rgba8 ? GL_RGBA8 : GL_R8;
    GLenum format = texture.Format() == ETextureFormat::Rgba8 ? GL_RGBA : GL_RED;
    // Rows are tightly packed. With the default alignment of 4, GL would look for the rows of a
    // one-channel image 5 pixels wide 8 bytes apart instead of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Read before the name is generated below, because a name of 0 is part of the test.
    bool fromFile = gpu.Name == 0 && texture.IsFromFile() && !texture.HoldsPixels();
    if (gpu.Name == 0)
    {
        // A page still the file's is decoded for the upload alone, so its pixels are never in memory twice.
        CImage decoded = fromFile ? texture.ReadFile() : CImage();
        auto pixels = fromFile ? CTexture::AsBytes(decoded) : texture.Pixels();
        // Comes after the decoding: if that throws, the name is still 0 and the next draw tries
        // the whole upload again.
        glGenTextures(1, &gpu.Name);
        glBindTexture(GL_TEXTURE_2D, gpu.Name);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), texture.Width(), texture.Height(), 0, format, GL_UNSIGNED_BYTE,
                     pixels.data());
        // There is one level and no mipmaps, so the minifying filter has to be one that needs
        // none.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    else
    {
        // The range runs from top up to but not including bottom and is clamped to the image.
        // Whole rows are sent: with rows 10 to 14 of an RGBA image 256 wide, four rows go up from
        // byte 10 * 1024 = 10240.
        int top = std::clamp(gpu.DirtyTop, 0, texture.Height());
        int bottom = std::clamp(gpu.DirtyBottom, top, texture.Height());
        glBindTexture(GL_TEXTURE_2D, gpu.Name);
        if (bottom > top)
        {
            std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.BytesPerPixel());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.Width(), bottom - top, format, GL_UNSIGNED_BYTE,
                            texture.Pixels().data() + static_cast<std::size_t>(top) * rowBytes);
        }
    }
    gpu.UploadedVersion = texture.Version();
    // An empty range, top at the height and bottom at 0: unless rows are marked before the next
    // upload, the clamps make both ends equal and no pixels are sent.
    gpu.DirtyTop = texture.Height();
    gpu.DirtyBottom = 0;
    // A page read from a file lives on the GPU from now on; a second copy here would only take memory.
    texture.ReleasePixels();
    return texture.IsFromFile();
}

// Counts the one level of pixels. The factors are widened before they are multiplied, so the
// product is not formed in int.
std::size_t GpuBytes(const CUiTexture& texture)
{
    return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) *
           static_cast<std::size_t>(texture.BytesPerPixel());
}

} // namespace

// Takes effect at the eviction that ends the next Draw.
void CUiRenderer::SetPageBudget(SUiPageBudget budget)
{
    _budget = budget;
}

void CUiRenderer::DropPagesNotShown()
{
    // Only a flag: which pages are shown is known once the next frame has been drawn, and the GL
    // work is done then.
    _state->DropNotShown = true;
}

// Runs for each textured batch after its upload. The draw time it sets is what keeps a page from
// counting as idle.
void CUiRenderer::NoteDrawn(const std::shared_ptr<CUiTexture>& texture, bool uploadedFromFile)
{
    texture->Gpu().LastDrawn = _state->Now;
    if (_state->DropNotShown)
    {
        _state->DrawnThisFrame.insert(texture.get());
    }
    if (uploadedFromFile)
    {
        _state->FilePages.push_back(texture);
    }
}

void CUiRenderer::ReleasePage(CUiTexture& page)
{
    auto& gpu = page.Gpu();
    glDeleteTextures(1, &gpu.Name);
    // Back to the state before any upload: name 0 makes UploadTexture create the texture anew, and
    // the dirty range covers the full height.
    gpu = CUiTexture::SGpuState{.DirtyBottom = page.Height()};
}

// Two rules in turn: idle pages go until they fit the budget, then, if asked for, every listed
// page this frame did not draw. A page drawn in this frame has an idle time of 0, so the budget
// leaves it alone.
void CUiRenderer::EvictIdlePages()
{
    auto& pages = _state->FilePages;
    // Strictly longer than the limit: with 5 seconds, a page last drawn at 10.0 is idle only after
    // 15.0.
    auto isIdle = [&](CUiTexture& page) { return _state->Now - page.Gpu().LastDrawn > _budget.IdleSeconds; };
    // Drops pages that are destroyed, off the GPU or no longer tied to a file. The loops below use
    // the result of lock() without a test and depend on this.
    std::erase_if(pages,
                  [](const std::weak_ptr<CUiTexture>& page)
                  {
                      auto texture = page.lock();
                      return !texture || texture->Gpu().Name == 0 || !texture->IsFromFile();
                  });
    std::size_t idleBytes = 0;
    for (const auto& page : pages)
    {
        auto texture = page.lock();
        idleBytes += isIdle(*texture) ? GpuBytes(*texture) : 0;
    }
    if (idleBytes > _budget.IdleBytes)
    {
        // The longest unused go first; the rest stay, ready for the screen that shows them again.
        std::vector<std::shared_ptr<CUiTexture>> idle;
        for (const auto& page : pages)
        {
            if (auto texture = page.lock(); isIdle(*texture))
            {
                idle.push_back(std::move(texture));
            }
        }
        StableSort(idle, [](const auto& a, const auto& b) { return a->Gpu().LastDrawn < b->Gpu().LastDrawn; });
        // Stops as soon as the rest fits: four idle pages of 16 MiB make 64, so with a budget of
        // 48 MiB only the oldest goes.
        for (auto it = idle.begin(); it != idle.end() && idleBytes > _budget.IdleBytes; ++it)
        {
            ReleasePage(**it);
            // The size comes from the image's dimensions, which releasing the GL texture does not
            // change.
            idleBytes -= GpuBytes(**it);
        }
    }
    if (_state->DropNotShown)
    {
        for (const auto& page : pages)
        {
            if (auto texture = page.lock(); !_state->DrawnThisFrame.contains(texture.get()))
            {
                // This may meet a page the budget has already released; its name is 0 then, which
                // glDeleteTextures ignores.
                ReleasePage(*texture);
            }
        }
        _state->DropNotShown = false;
        _state->DrawnThisFrame.clear();
    }
    // Both rules above leave a released page in the list with the name 0, so that the sum below
    // would still count it.
    std::erase_if(pages, [](const std::weak_ptr<CUiTexture>& page) { return page.lock()->Gpu().Name == 0; });
    _stats.FilePageBytes = 0;
    for (const auto& page : pages)
    {
        _stats.FilePageBytes += GpuBytes(*page.lock());
    }
}

void CUiRenderer::Draw(const std::vector<CCanvas*>& canvases, vec2 framebufferPixels, double unscaledSeconds)
{
    // The statistics cover one frame and are gathered anew from here on.
    _stats = {};
    auto& state = *_state;
    state.Now = unscaledSeconds;
    if (!state.Released.empty())
    {
        glDeleteTextures(static_cast<GLsizei>(state.Released.size()), state.Released.data());
        state.Released.clear();
    }
    // Done before drawing, so a new canvas at the address of a destroyed one does not find the old
    // entry.
    for (auto it = state.Buffers.begin(); it != state.Buffers.end();)
    {
        if (!it->second.Canvas)
        {
            glDeleteVertexArrays(1, &it->second.VertexArray);
            glDeleteBuffers(1, &it->second.Vertices);
            glDeleteBuffers(1, &it->second.Indices);
            it = state.Buffers.erase(it);
        }
        else
        {
            ++it;
        }
    }
    SSavedGlState saved;
    saved.Save();
    glViewport(0, 0, static_cast<GLsizei>(framebufferPixels.x), static_cast<GLsizei>(framebufferPixels.y));
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    // Other code may have changed the current program since the last frame, so the first batch has
    // to set its own.
    state.Bound = nullptr;
    for (auto* canvas : canvases)
    {
        // An exception costs the rest of this canvas, including one thrown in a canvas nested in
        // it. The other canvases are still drawn, and the GL state is still restored.
        try
        {
            DrawCanvas(*canvas, framebufferPixels, 0);
        }
        catch (...)
        {
            LogCurrentException("drawing the canvas " + canvas->Object().Name());
        }
    }
    EvictIdlePages();
    saved.Restore();
}

void CUiRenderer::DrawCanvas(CCanvas& canvas, vec2 framebufferPixels, int depth)
{
    auto& state = *_state;
    const SCanvasDrawList& list = canvas.DrawList();
    // The outermost canvas has depth 0, so 17 levels are drawn; the limit ends the recursion if
    // canvases contain each other.
    if (list.Batches.empty() || depth > 16)
    {
        return;
    }
    ++_stats.Canvases;
    auto [it, created] = state.Buffers.try_emplace(&canvas);
    // This reference stays valid through the nested calls below, since adding entries to a
    // std::map does not move the others.
    auto& buffers = it->second;
    if (created || !buffers.Canvas)
    {
        buffers.Canvas = CRef<CCanvas>(&canvas);
        glGenVertexArrays(1, &buffers.VertexArray);
        glGenBuffers(1, &buffers.Vertices);
        glGenBuffers(1, &buffers.Indices);
        glBindVertexArray(buffers.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
        // The vertex array records this binding and the layout set next, so later frames need only
        // bind the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices);
        CGpu::SetVertexLayout(sizeof(SUiGpuVertex), {{0, 2, EVertexComponents::Float, offsetof(SUiGpuVertex, Position)},
                                                     {1, 2, EVertexComponents::Float, offsetof(SUiGpuVertex, Uv)},
                                                     {2, 4, EVertexComponents::UnitBytes, offsetof(SUiGpuVertex, Color)},
                                                     {3, 2, EVertexComponents::Float, offsetof(SUiGpuVertex, Uv1)},
                                                     {4, 1, EVertexComponents::Float, offsetof(SUiGpuVertex, Grey)}});
        buffers.UploadedVersion = 0;
    }
    // Has to come before the index upload: the element buffer binding belongs to the bound vertex
    // array, and the indices would otherwise go to another canvas's buffer.
    glBindVertexArray(buffers.VertexArray);
    if (buffers.UploadedVersion != list.Version)
    {
        std::size_t vertexBytes = list.Vertices.size() * sizeof(SUiGpuVertex);
        std::size_t indexBytes = list.Indices.size() * sizeof(std::uint32_t);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
        if (vertexBytes > buffers.VertexCapacity)
        {
            // At least doubles, so a slowly growing list seldom reallocates: from 1000 bytes a
            // need of 1100 gives 2000, and a need of 5000 gives 5000. The new storage starts
            // without contents, and the whole list is written after it.
            buffers.VertexCapacity = std::max(vertexBytes, buffers.VertexCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffers.VertexCapacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), list.Vertices.data());
        if (indexBytes > buffers.IndexCapacity)
        {
            buffers.IndexCapacity = std::max(indexBytes, buffers.IndexCapacity * 2);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffers.IndexCapacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list.Indices.data());
        buffers.UploadedVersion = list.Version;
    }
    vec2 canvasSize = canvas.CanvasSize();
    // Framebuffer pixels per canvas unit, taken from the widths and used for both axes of a clip.
    // The lower bound of 1 avoids a division by zero.
    float scale = framebufferPixels.x / std::max(canvasSize.x, 1.0f);
    for (const auto& batch : list.Batches)
    {
        if (batch.Nested)
        {
            DrawCanvas(*batch.Nested, framebufferPixels, depth + 1);
            // The nested canvas left its own vertex array bound. Program, texture and scissor need
            // no such repair, as each batch sets them or checks them against Bound.
            glBindVertexArray(buffers.VertexArray);
            continue;
        }
        // The order of the tests matters: a greyed coverage texture still takes the short program,
        // and only a greyed colour texture keeps the general one.
        const SUiProgram* program = &state.Default;
        if (!batch.Texture || batch.Texture->IsPlainWhite())
        {
            program = &state.Plain;
        }
        else if (batch.Texture->Format() == ETextureFormat::Alpha8)
        {
            program = &state.Coverage;
        }
        else if (!batch.Greyed)
        {
            program = &state.Colour;
        }
        // A material overrides the choice above, since its own shade has to run whatever the
        // texture is.
        if (batch.Material)
        {
            auto found = state.Programs.find(batch.Material.get());
            if (found == state.Programs.end())
            {
                // If the shade does not build, the default program is stored under the material,
                // so the error is logged once and not again at every frame.
                SUiProgram linked = state.Default;
                try
                {
                    linked = LinkProgram(batch.Material->ShadeSource());
                }
                catch (...)
                {
                    LogCurrentException("the UI material " + batch.Material->Name());
                }
                state.KnownMaterials.push_back(batch.Material);
                found = state.Programs.emplace(batch.Material.get(), linked).first;
            }
            program = &found->second;
        }
        if (program != state.Bound)
        {
            glUseProgram(program->Program);
            glUniform2f(program->CanvasSize, canvasSize.x, canvasSize.y);
            glUniform1i(program->Texture, 0);
            state.Bound = program;
        }
        else
        {
            // Uniforms stay with the program, and a nested canvas of another size may have set
            // this one since.
            glUniform2f(program->CanvasSize, canvasSize.x, canvasSize.y);
        }
        bool alphaTexture = false;
        if (batch.Texture)
        {
            // The upload is an argument, so it finishes before NoteDrawn runs, and the texture has
            // its name by the bind below.
            NoteDrawn(batch.Texture, UploadTexture(*batch.Texture));
            glBindTexture(GL_TEXTURE_2D, batch.Texture->Gpu().Name);
            alphaTexture = batch.Texture->Format() == ETextureFormat::Alpha8;
        }
        else
        {
            glBindTexture(GL_TEXTURE_2D, state.White);
        }
        // Set for each batch, because batches that share a material's program may differ in
        // texture format.
        glUniform1i(program->AlphaTexture, alphaTexture ? 1 : 0);
        if (batch.Clipped)
        {
            // Rounds outwards so that pixels partly inside are kept: at a scale of 1.5, a clip
            // from 10.5 to 20.5 covers 15.75 to 30.75 and becomes 15 to 31. Scissor and canvas
            // both count y from the bottom, so nothing is flipped.
            vec2 low = glm::floor(batch.Clip.Min * scale);
            vec2 high = glm::ceil(batch.Clip.Max() * scale);
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative width or height, so an inverted clip becomes an empty one that
            // hides the batch.
            glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(std::max(0.0f, high.x - low.x)),
                      static_cast<GLsizei>(std::max(0.0f, high.y - low.y)));
        }
        else
        {
            glDisable(GL_SCISSOR_TEST);
        }
        // Only the GL call depends on this; the counts below go up either way.
        if (CGpu::Rasterises())
        {
            // GL takes the start as a byte offset into the bound index buffer: first index 6 is
            // byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.FirstIndex) * sizeof(std::uint32_t)));
        }
        ++_stats.DrawCalls;
        _stats.Triangles += static_cast<int>(batch.IndexCount / 3);
        CGpu::CountDraw(static_cast<int>(batch.IndexCount / 3));
    }
}

} // namespace Platform
