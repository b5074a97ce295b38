/*
 * Keeps a graphic's mesh, colour and tint, and tells others of changes in two ways: a dirty flag
 * has the mesh built again when it is next asked for, and a version number moves on. A new colour
 * or tint moves only the version here, while a change of shape or material sets the flag too.
 * Update carries a running fade forward.
 */
#include "platform/ui/graphics/UiGraphic.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiMaterial.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform
{

namespace
{

/// Versions are unique across all graphics, so a new graphic where an old one stood never looks unchanged.
std::uint64_t NextGraphicVersion()
{
    static std::uint64_t version = 0;
    return ++version;
}

} // namespace

void CUiGraphic::SetColor(const SColor& color)
{
    if (color != _color)
    {
        _color = color;
        _version = NextGraphicVersion();
        OnColorChanged();
    }
}

void CUiGraphic::CrossFadeColor(const SColor& target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // The alpha kept is the one showing now, even midway through another fade.
    SColor to = useAlpha ? target : target.WithAlpha(_tint.a);
    if (duration <= 0)
    {
        _fading = false;
        if (to != _tint)
        {
            _tint = to;
            _version = NextGraphicVersion();
        }
        return;
    }
    // Starting from the current tint lets a new fade take over from a running one without a jump.
    // The duration is above zero here, which Update's division needs.
    _fadeFrom = _tint;
    _fadeTo = to;
    _fadeElapsed = 0;
    _fadeDuration = duration;
    _fadeUnscaled = ignoreTimeScale;
    _fading = true;
}

void CUiGraphic::SetMaterialName(std::string name)
{
    if (name != _material)
    {
        _material = std::move(name);
        SetVerticesDirty();
    }
}

std::shared_ptr<const CUiMaterial> CUiGraphic::Material() const
{
    return CUiMaterial::Find(_material);
}

CRectTransform& CUiGraphic::RectTransform() const
{
    if (auto* rect = _rect.Get())
    {
        return *rect;
    }
    CRectTransform& rect = CRectTransform::Of(Object());
    _rect = rect;
    return rect;
}

CCanvas* CUiGraphic::Canvas() const
{
    return RectTransform().Canvas();
}

const CUiMesh& CUiGraphic::Mesh()
{
    // A rectangle that changed without telling (a new parent) still gets a mesh of its size.
    SRect rect = RectTransform().Rect();
    if (_meshDirty || rect != _builtRect)
    {
        // Cleared before the build, so that a SetVerticesDirty call made during it still leads to
        // another.
        _meshDirty = false;
        _builtRect = rect;
        _mesh.Clear();
        PopulateMesh(_mesh);
        // Modifiers run in component order, each on the mesh the one before it left; disabled ones
        // are skipped.
        for (std::size_t i = 0; i < Object().ComponentCount(); ++i)
        {
            auto& component = Object().ComponentAt(i);
            if (auto* modifier = dynamic_cast<IUiMeshModifier*>(&component); modifier && component.IsEnabled())
            {
                modifier->ModifyMesh(_mesh);
            }
        }
        _version = NextGraphicVersion();
    }
    return _mesh;
}

CUiMesh& CUiGraphic::EditMesh()
{
    // Any pending rebuild is done first, or it would soon wipe out the caller's edits.
    Mesh();
    _version = NextGraphicVersion();
    return _mesh;
}

void CUiGraphic::SetVerticesDirty()
{
    _meshDirty = true;
    _version = NextGraphicVersion();
}

void CUiGraphic::SetLayoutDirty()
{
    CLayoutRebuilder::MarkLayoutForRebuild(RectTransform());
}

void CUiGraphic::Awake()
{
    CRectTransform::Of(Object());
}

void CUiGraphic::OnEnable()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

void CUiGraphic::Update()
{
    if (!_fading)
    {
        return;
    }
    auto& scheduler = CScheduler::Current();
    _fadeElapsed += _fadeUnscaled ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime();
    // A fade of 0.2 seconds is at 0.25 after 0.05 seconds; the cap keeps a long frame from
    // overshooting the target.
    float t = std::min(1.0f, _fadeElapsed / _fadeDuration);
    _tint = SColor(glm::mix(vec4(_fadeFrom), vec4(_fadeTo), t));
    _version = NextGraphicVersion();
    if (t >= 1)
    {
        _fading = false;
    }
}

} // namespace Platform
