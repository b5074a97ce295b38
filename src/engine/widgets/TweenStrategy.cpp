#include "engine/widgets/TweenStrategy.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <typeindex>

namespace OrvaneEngine
{

Platform::CTransform* STweenTarget::Transform() const
{
    return Object && !Component.IsSet() ? &Object->Transform() : nullptr;
}

STweenTarget CTweenStrategy::FindTarget(Platform::CObject& object) const
{
    STweenTarget target;
    const std::type_info& type = GetTargetType();
    if (type == typeid(Platform::CTransform))
    {
        target.Object = &object;
        return target;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        Platform::CComponent& component = object.ComponentAt(i);
        if (std::type_index(typeid(component)) == std::type_index(type))
        {
            target.Object = &object;
            target.Component = &component;
            return target;
        }
    }
    return target;
}

} // namespace OrvaneEngine
