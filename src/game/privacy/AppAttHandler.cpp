#include "game/privacy/AppAttHandler.h"

namespace Morvik
{

Platform::CTask<> CAppAttHandler::TryShowAfterStart(Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_return;
}

void CAppAttHandler::TryShowAfterMainMenuLoad(Platform::CCancellationToken) {}

Platform::CTask<> CAppAttHandler::AwaitShowAtt(Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_return;
}

} // namespace Morvik
