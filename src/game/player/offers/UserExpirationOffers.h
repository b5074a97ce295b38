#pragma once

namespace Morvik
{

/// The offers that run out at a given time, kept in the local save.
// PENDING: the expiring offers and their set-up from the save are to come.
class CUserExpirationOffers
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
};

} // namespace Morvik
