#include "engine/lifecycle/contexts/BaseDiInstaller.h"

#include "engine/lifecycle/OrvaneFrameworkInvoker.h"

namespace OrvaneEngine
{

void CBaseDiInstaller::Start()
{
    OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
}

void CBaseDiInstaller::InstallInto(CContext& context)
{
    _context = context;
    InstallBindings();
}

} // namespace OrvaneEngine
