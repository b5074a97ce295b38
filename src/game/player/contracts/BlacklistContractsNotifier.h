#pragma once

namespace Morvik
{

/// Announces the blacklist event's contracts as they become due.
// PENDING: the blacklist event is to come with its own feature.
class CBlacklistContractsNotifier final
{
};

} // namespace Morvik
