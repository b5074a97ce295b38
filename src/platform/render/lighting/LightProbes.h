#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Platform
{

class CScene;

/// The light that reaches a point from all around it: from the sky above and bounced off what lies below.
struct SAmbientLight
{
    vec3 Sky{0.42f, 0.46f, 0.52f};
    vec3 Ground{0.25f, 0.28f, 0.31f};

    /// The light of a scene without probes: its sun's ambient, less of it from below.
    static SAmbientLight FromAmbient(vec3 ambient) { return {ambient, ambient * 0.6f}; }
};

/// One measured point of a level's ambient light, in its group's space.
struct SLightProbe
{
    vec3 _position{0.0f};
    vec3 _sky{0.42f, 0.46f, 0.52f};
    vec3 _ground{0.25f, 0.28f, 0.31f};

    AUTHORED_FIELDS(SLightProbe, _position, _sky, _ground)
};

/// A scene's baked light probes: the ambient light measured at points of the level, so that people and vehicles
/// darken in a courtyard's shade and pick up the colour of the walls around them.
///
///     {"type": "CLightProbeGroup", "fields": {"probes": [{"position": [0, 1, 0], "sky": [0.5, 0.45, 0.4], "ground": [0.3, 0.25, 0.2]}]}}
class CLightProbeGroup final : public CComponent
{
public:
    ~CLightProbeGroup() override;
    const std::vector<SLightProbe>& Probes() const { return _probes; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<SLightProbe> _probes;

    AUTHORED_FIELDS(CLightProbeGroup, _probes)
};

/// The probes that light dynamic objects: all the groups of one scene, in world space. One set is current for the
/// whole process; a renderer that uses probes takes the current set when it is enabled or its use is switched on, and
/// keeps it until then, so a new current set reaches renderers only once they are bound again.
class CLightProbes final
{
public:
    struct SPoint
    {
        vec3 Position;
        SAmbientLight Light;
    };

    explicit CLightProbes(std::vector<SPoint> points) : _points(std::move(points)) {}

    /// The enabled groups of a scene as one set, or null when the scene has none.
    static std::shared_ptr<const CLightProbes> Baked(const CScene& scene);
    static const std::shared_ptr<const CLightProbes>& Current();
    static void SetCurrent(std::shared_ptr<const CLightProbes> probes);
    /// Raised when the current set was rebuilt because a group of its scene came or went.
    static CSignal<>& Rebuilt();

    /// The light at a point, blended from the nearest probes by the inverse square of their distance.
    SAmbientLight Sample(vec3 position) const;
    const std::vector<SPoint>& Points() const { return _points; }
    const CScene* Source() const { return _source; }

private:
    static void OnGroupChanged(const CLightProbeGroup& group);

    std::vector<SPoint> _points;
    const CScene* _source = nullptr;

    friend class CLightProbeGroup;
};

/// Whether a renderer is lit by the light probes or by its scene's ambient light alone.
enum class ELightProbeUsage
{
    Off,
    BlendProbes,
};
ENUM_NAMES(ELightProbeUsage, Off, BlendProbes)

} // namespace Platform
