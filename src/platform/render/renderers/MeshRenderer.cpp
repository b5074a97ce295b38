/*
 * Keeps enabled mesh renderers in a list and works out what drawing them depends on: transparency,
 * a cached world box and the ambient light.
 */
#include "platform/render/renderers/MeshRenderer.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Object.h"

namespace Platform
{

REGISTER_COMPONENT(CMeshRenderer);

CMeshRenderer::~CMeshRenderer()
{
    // A scene torn down without disabling its objects must not leave this behind in the list.
    CEnabledComponents<CMeshRenderer>::Remove(*this);
}

bool CMeshRenderer::IsTransparent() const
{
    return _material._fade < 1.0f || _material._tint.a < 1.0f || (_mesh.Material && _mesh.Material->Transparent);
}

SBounds CMeshRenderer::WorldBounds() const
{
    if (!_mesh.Mesh)
    {
        // Without a mesh the box is a single point at the object's position, and the cache is left
        // as it was.
        return SBounds(Object().Transform().Position(), vec3(0));
    }
    std::uint64_t version = Object().Transform().Version();
    // The box is worked out again only when the transform's version or the mesh has changed.
    if (version != _boundsVersion || _boundsMesh != _mesh.Mesh.get())
    {
        _worldBounds = _mesh.Mesh->Bounds().Transformed(Object().Transform().LocalToWorld());
        _boundsVersion = version;
        _boundsMesh = _mesh.Mesh.get();
    }
    return _worldBounds;
}

void CMeshRenderer::SetLightProbeUsage(ELightProbeUsage usage)
{
    _lightProbeUsage = usage;
    // Probes are looked up here and not at each sample, so OnEnable calls this again to bind the
    // ones current by then.
    _boundProbes = usage == ELightProbeUsage::Off ? nullptr : CLightProbes::Current();
}

SAmbientLight CMeshRenderer::AmbientLight(vec3 sceneAmbient) const
{
    return _boundProbes ? _boundProbes->Sample(WorldBounds().Center) : SAmbientLight::FromAmbient(sceneAmbient);
}

void CMeshRenderer::OnEnable()
{
    SetLightProbeUsage(_lightProbeUsage);
    CEnabledComponents<CMeshRenderer>::Add(*this);
}

void CMeshRenderer::OnDisable()
{
    CEnabledComponents<CMeshRenderer>::Remove(*this);
}

} // namespace Platform
