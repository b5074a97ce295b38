/*
 * Filters contracts by type for a progress request.
 */
#include "game/messages/economy/EconomyRequests.h"

#include <algorithm>

namespace Morvik
{

bool CAddContractProgressRequest::IsContractTypeIncluded(ServerData::EContractType contractType) const
{
    // Without the empty check, a request built without types would match nothing.
    return _contractTypes.empty() || std::ranges::find(_contractTypes, contractType) != _contractTypes.end();
}

} // namespace Morvik
