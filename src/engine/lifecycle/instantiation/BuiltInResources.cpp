/*
 * Keeps templates as named children of one deactivated holder, so finding one is a child lookup by
 * name.
 */
#include "engine/lifecycle/instantiation/BuiltInResources.h"

#include "platform/scene/Object.h"

namespace OrvaneEngine
{

CBuiltInResources::CBuiltInResources() : _templates("BuiltInResources"), _holder(&_templates.CreateObject("Templates"))
{
    _holder->SetActive(false);
}

Platform::CObject& CBuiltInResources::AddTemplate(std::string name)
{
    if (auto* old = _holder->FindChild(name))
    {
        old->Destroy();
        // Clears the destroyed template out now, before a new child takes the same name.
        _templates.FlushDestroyed();
    }
    return _holder->CreateChild(std::move(name));
}

const Platform::CObject* CBuiltInResources::FindTemplate(std::string_view name) const
{
    return _holder->FindChild(name);
}

} // namespace OrvaneEngine
