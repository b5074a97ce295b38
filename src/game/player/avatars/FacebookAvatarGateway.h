#pragma once

namespace Morvik
{

/// Fetches the picture of the player's social-network account.
// PENDING: the download is to come with the account services; no account is ever linked on this machine, so there is nothing to fetch.
class CFacebookAvatarGateway final
{
};

} // namespace Morvik
