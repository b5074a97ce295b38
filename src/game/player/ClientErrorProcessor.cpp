/*
 * Writes a non-empty server message to the error log and ignores an empty one.
 */
#include "game/player/ClientErrorProcessor.h"

#include "platform/core/Log.h"

namespace Morvik
{

void CClientErrorProcessor::HandleClientError(std::string_view message)
{
    if (!message.empty())
    {
        Platform::LogError("Received error message from server: {}", message);
    }
}

} // namespace Morvik
