#pragma once

#include "platform/physics/Collider.h"

namespace Platform
{

/// A box of a full size around the centre.
///
///     {"type": "CBoxCollider", "fields": {"size": [2, 1, 4], "center": [0, 0.5, 0]}}
class CBoxCollider final : public CCollider
{
public:
    SColliderShape Shape() const override;
    vec3 Size() const { return _size; }
    void SetSize(vec3 size);

private:
    vec3 _size{1, 1, 1};

    AUTHORED_FIELDS_EXTEND(CBoxCollider, CCollider, _size)
};

} // namespace Platform
