#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiMesh.h"

#include <memory>
#include <string>

namespace Platform
{

class CCanvas;
class CUiMaterial;

/// A component that changes a graphic's mesh after the graphic has built it (for effects); it sits on the same object.
class IUiMeshModifier
{
public:
    virtual ~IUiMeshModifier() = default;
    virtual void ModifyMesh(CUiMesh& mesh) = 0;
};

/// The base of everything a canvas draws: a colour, a material, whether pointers can hit it, and a mesh that is
/// rebuilt only when the graphic says it changed. Its colour multiplies the mesh's vertex colours when the canvas
/// batches it, so colour changes and fades never rebuild the mesh.
class CUiGraphic : public CComponent, public IRectChangeListener
{
public:
    const SColor& Color() const { return _color; }
    void SetColor(const SColor& color);
    /// A second colour over Color, which CrossFadeColor animates; white when nothing fades.
    const SColor& Tint() const { return _tint; }
    /// Fades the tint towards a colour over some seconds, of unscaled time or of game time; without useAlpha
    /// the tint's alpha stays as it is.
    void CrossFadeColor(const SColor& target, float duration, bool ignoreTimeScale, bool useAlpha);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    const std::string& MaterialName() const { return _material; }
    void SetMaterialName(std::string name);
    std::shared_ptr<const CUiMaterial> Material() const;

    CRectTransform& RectTransform() const;
    CCanvas* Canvas() const;

    /// The mesh, rebuilt first when something changed it.
    const CUiMesh& Mesh();
    /// The mesh for an effect to change in place; kept until the graphic next rebuilds it.
    CUiMesh& EditMesh();
    /// Asks for the mesh to be rebuilt before it is next drawn.
    void SetVerticesDirty();
    /// Asks the layout that holds this graphic to run again.
    void SetLayoutDirty();
    /// Bumped whenever what the graphic draws changes: mesh, colour or tint.
    std::uint64_t Version() const { return _version; }

    /// Whether a point inside the rectangle (pivot-relative) counts as a hit; the rectangle test comes first.
    virtual bool IsRaycastHit(vec2 /*localPoint*/) const { return true; }
    /// Text wants its glyphs on whole screen pixels while it stands still.
    virtual bool SnapToPixels() const { return false; }
    /// The colour the canvas multiplies the mesh by; text bakes its colour into the mesh, so that colour markup
    /// shows as written, and answers white.
    virtual SColor BatchColor() const { return _color; }

protected:
    virtual void PopulateMesh(CUiMesh& mesh) = 0;
    virtual void OnColorChanged() {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnRectChanged() override { SetVerticesDirty(); }

private:
    SColor _color;
    bool _raycastTarget = true;
    std::string _material;

    SColor _tint;
    SColor _fadeFrom;
    SColor _fadeTo;
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    bool _fading = false;
    bool _fadeUnscaled = true;
    CUiMesh _mesh;
    SRect _builtRect;
    bool _meshDirty = true;
    std::uint64_t _version = 0;
    /// The object's rectangle, as last found: the canvas asks every graphic for its mesh every frame.
    mutable CRef<CRectTransform> _rect;

    AUTHORED_FIELDS(CUiGraphic, _color, _raycastTarget, _material)
};

} // namespace Platform
