#pragma once

#include "platform/content/Fields.h"
#include "platform/render/lighting/LightProbes.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform
{

/// Draws a mesh with a material at its object's transform, on its object's layer.
///
///     {"type": "CMeshRenderer", "fields": {"mesh": "models/crate.glb#Crate", "material": {"tint": [1, 0.8, 0.8, 1]},
///      "castShadows": true, "receiveShadows": true, "lightProbeUsage": "BlendProbes"}}
class CMeshRenderer : public CComponent
{
public:
    ~CMeshRenderer() override;

    const SMeshAsset& MeshAsset() const { return _mesh; }
    void SetMeshAsset(SMeshAsset asset) { _mesh = std::move(asset); }
    const std::shared_ptr<CMesh>& Mesh() const
    {
        RefreshMesh();
        return _mesh.Mesh;
    }
    void SetMesh(std::shared_ptr<CMesh> mesh) { _mesh.Mesh = std::move(mesh); }
    const std::shared_ptr<CMaterial>& Material() const { return _mesh.Material; }
    void SetMaterial(std::shared_ptr<CMaterial> material) { _mesh.Material = std::move(material); }

    SMaterialInstance& Instance() { return _material; }
    const SMaterialInstance& Instance() const { return _material; }
    bool CastsShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceivesShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    /// Drawn blended, with the transparent surfaces: its material is transparent or it is fading.
    bool IsTransparent() const;
    /// A level of detail drawn whatever the distance and quality (a close-up, such as the bullet the kill camera
    /// follows), or -1 to choose by the view.
    int ForcedLod() const { return _forcedLod; }
    void SetForcedLod(int level) { _forcedLod = level; }

    /// Lit materials take their ambient light from the light probes unless this is Off. Switching it on (or enabling
    /// the renderer) binds the renderer to the probes current at that moment.
    ELightProbeUsage LightProbeUsage() const { return _lightProbeUsage; }
    void SetLightProbeUsage(ELightProbeUsage usage);
    /// The probes this renderer is bound to, or null.
    const std::shared_ptr<const CLightProbes>& BoundLightProbes() const { return _boundProbes; }
    /// The ambient light at the middle of the renderer: from its probes, or the scene's own when it has none.
    SAmbientLight AmbientLight(vec3 sceneAmbient) const;

    /// The mesh's box in world space; a point at the object without a mesh.
    virtual SBounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Brings a mesh that is made on demand up to date before anyone reads it.
    virtual void RefreshMesh() const {}

private:
    SMeshAsset _mesh;
    SMaterialInstance _material;
    bool _castShadows = true;
    bool _receiveShadows = true;
    ELightProbeUsage _lightProbeUsage = ELightProbeUsage::BlendProbes;
    std::shared_ptr<const CLightProbes> _boundProbes;
    mutable SBounds _worldBounds;
    mutable std::uint64_t _boundsVersion = 0;
    mutable const CMesh* _boundsMesh = nullptr;

    int _forcedLod = -1;

    AUTHORED_FIELDS(CMeshRenderer, _mesh, _material, _castShadows, _receiveShadows, _lightProbeUsage, _forcedLod)
};

} // namespace Platform
