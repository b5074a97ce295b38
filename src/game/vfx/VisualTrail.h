#pragma once

#include "platform/content/Fields.h"
#include "game/vfx/Visual.h"

#include <vector>

namespace Morvik
{

/// A trail that follows a moving object, such as an enemy's tracer: its particle systems emit while it moves, and
/// since particles stay where they were let out, they draw the wake; it also keeps the points it passed for `time`
/// seconds.
class CVisualTrail final : public CVisual
{
public:
    struct SPoint
    {
        Platform::vec3 Position{0.0f};
        float Age = 0.0f;
    };

    /// Clears the trail and starts emitting.
    void Setup();
    void SetEmitting(bool emitting);
    bool IsEmitting() const { return _emitting; }
    /// How long a point stays.
    float EmitTime() const { return _time; }
    const std::vector<SPoint>& Points() const { return _points; }

protected:
    void LateUpdate() override;

private:
    float _time = 0.2f;
    bool _emitting = false;
    std::vector<SPoint> _points;

    AUTHORED_FIELDS(CVisualTrail, _time)
};

} // namespace Morvik
