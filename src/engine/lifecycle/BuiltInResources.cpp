/*
 * Stores named template objects, each switched off as soon as it is made. Adding a name again
 * first destroys the root found under it, so a reference to the old one must not be used
 * afterwards.
 */
#include "engine/lifecycle/BuiltInResources.h"

#include "platform/scene/Object.h"

namespace OrvaneEngine
{

CBuiltInResources::CBuiltInResources() : _templates("BuiltInResources") {}

Platform::CObject& CBuiltInResources::AddTemplate(std::string name)
{
    if (auto* old = _templates.FindRoot(name))
    {
        old->Destroy();
    }
    Platform::CObject& added = _templates.CreateObject(std::move(name));
    added.SetActive(false);
    return added;
}

const Platform::CObject* CBuiltInResources::FindTemplate(std::string_view name) const
{
    return _templates.FindRoot(name);
}

} // namespace OrvaneEngine
