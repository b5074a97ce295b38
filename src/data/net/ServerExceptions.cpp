/*
 * Builds the log text of a failed hit, falling back to the hit's class name when writing it
 * throws.
 */
#include "data/net/ServerExceptions.h"

#include "data/net/WireFormat.h"

namespace ServerData
{

std::string CServerLogicException::ToString() const
{
    std::string hitText = "null";
    if (_hit)
    {
        try
        {
            hitText = WriteWireText(std::const_pointer_cast<IHit>(_hit));
        }
        catch (const std::exception&)
        {
            // Through the reference, typeid gives the hit's dynamic class.
            const IHit& hit = *_hit;
            hitText = Platform::TypeName(typeid(hit));
        }
    }
    return "\"@h\": \"" + hitText + "\", \"@e\": \"" + COrvaneException::ToString() + "\"";
}

} // namespace ServerData
