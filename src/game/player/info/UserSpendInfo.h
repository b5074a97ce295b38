#pragma once

namespace Morvik
{

/// What the player has spent, for analytics and offers.
// PENDING: the spending totals and their set-up from stored data are to come.
class CUserSpendInfo
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
};

} // namespace Morvik
