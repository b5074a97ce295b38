#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{

/// Stacks the children it had when constructed from its top edge down, in sibling order, when asked: a cheap
/// column for rows that switch on and off, where inactive rows take no room.
class CUiVerticalLayout final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void Resort();
    void RefreshLayout();

private:
    float _spacing = 0;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    std::vector<Platform::CRef<Platform::CRectTransform>> _children;

    AUTHORED_FIELDS(CUiVerticalLayout, _spacing)
};

} // namespace OrvaneEngine
