/*
 * Gathers the probes of a scene's enabled groups into one world-space set and blends ambient light
 * from it at a given position. One set is current at a time. When a group of that set's scene is
 * enabled or disabled, the set is baked anew and Rebuilt() is signalled.
 */
#include "platform/render/lighting/LightProbes.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <array>

namespace Platform
{

REGISTER_COMPONENT(CLightProbeGroup);

CLightProbeGroup::~CLightProbeGroup()
{
    CEnabledComponents<CLightProbeGroup>::Remove(*this);
}

void CLightProbeGroup::OnEnable()
{
    CEnabledComponents<CLightProbeGroup>::Add(*this);
    CLightProbes::OnGroupChanged(*this);
}

void CLightProbeGroup::OnDisable()
{
    CEnabledComponents<CLightProbeGroup>::Remove(*this);
    // Must follow the removal, since Baked() reads the enabled list and would otherwise still
    // include this group's points.
    CLightProbes::OnGroupChanged(*this);
}

namespace Detail
{
std::shared_ptr<const CLightProbes>& CurrentProbes()
{
    static std::shared_ptr<const CLightProbes> current;
    return current;
}
} // namespace Detail

std::shared_ptr<const CLightProbes> CLightProbes::Baked(const CScene& scene)
{
    std::vector<SPoint> points;
    for (const CLightProbeGroup* group : CEnabledComponents<CLightProbeGroup>::All())
    {
        if (&group->Object().Scene() != &scene)
        {
            continue;
        }
        const mat4& toWorld = group->Object().Transform().LocalToWorld();
        for (const SLightProbe& probe : group->Probes())
        {
            // With w = 1 the object's translation applies as well as its rotation and scale.
            points.push_back({vec3(toWorld * vec4(probe._position, 1.0f)), {probe._sky, probe._ground}});
        }
    }
    if (points.empty())
    {
        // Null, rather than an empty set, stands for a scene without probes.
        return nullptr;
    }
    auto probes = std::make_shared<CLightProbes>(std::move(points));
    probes->_source = &scene;
    return probes;
}

const std::shared_ptr<const CLightProbes>& CLightProbes::Current()
{
    return Detail::CurrentProbes();
}

void CLightProbes::SetCurrent(std::shared_ptr<const CLightProbes> probes)
{
    Detail::CurrentProbes() = std::move(probes);
}

CSignal<>& CLightProbes::Rebuilt()
{
    static CSignal<> rebuilt;
    return rebuilt;
}

void CLightProbes::OnGroupChanged(const CLightProbeGroup& group)
{
    const auto& current = Current();
    // Only a set that is already current is refreshed: enabling a group while there is none does
    // not create one.
    if (!current || current->_source != &group.Object().Scene())
    {
        return;
    }
    // The set goes with its last group: a scene that unloads takes its probes with it.
    SetCurrent(Baked(group.Object().Scene()));
    Rebuilt()();
}

SAmbientLight CLightProbes::Sample(vec3 position) const
{
    // The four nearest probes, blended so that a point on a probe takes its light exactly.
    constexpr std::size_t Nearest = 4;
    std::array<std::pair<float, const SPoint*>, Nearest> nearest{};
    std::size_t count = 0;
    for (const SPoint& point : _points)
    {
        const vec3 offset = point.Position - position;
        const float distance = glm::dot(offset, offset);
        if (count < Nearest)
        {
            nearest[count++] = {distance, &point};
        }
        else if (distance < nearest[Nearest - 1].first)
        {
            // The array is full and sorted, so its last entry is the farthest kept and the one to
            // replace.
            nearest[Nearest - 1] = {distance, &point};
        }
        else
        {
            continue;
        }
        std::sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    SAmbientLight blended{vec3(0.0f), vec3(0.0f)};
    float total = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Weights fall with squared distance: probes 1 and 2 units away get about 1 and 0.25, or
        // 80% and 20% of the blend. The small term prevents division by zero and gives a probe at
        // the position itself a weight of about 10000.
        const float weight = 1.0f / (nearest[i].first + 1e-4f);
        blended.Sky += nearest[i].second->Light.Sky * weight;
        blended.Ground += nearest[i].second->Light.Ground * weight;
        total += weight;
    }
    // Without points there is no weight to divide by, so the default light is returned.
    if (total <= 0)
    {
        return SAmbientLight{};
    }
    blended.Sky /= total;
    blended.Ground /= total;
    return blended;
}

} // namespace Platform
