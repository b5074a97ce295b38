/*
 * Setup is split in two so that the new container can be hooked before Run binds and builds in it.
 */
#include "engine/lifecycle/contexts/ObjectContext.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CObjectContext);

void CObjectContext::Install(Platform::CContainer& parent)
{
    CreateContainer(&parent, {});
}

void CObjectContext::Run()
{
    InstallBindings();
    ResolveRootsAndQueue();
}

} // namespace OrvaneEngine
