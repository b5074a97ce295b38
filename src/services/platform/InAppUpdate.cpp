#include "services/platform/InAppUpdate.h"

namespace Tessaro
{

Platform::CTask<bool> CLocalInAppUpdate::TryImmediateUpdate()
{
    co_return false;
}

} // namespace Tessaro
