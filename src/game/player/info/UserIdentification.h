#pragma once

namespace Morvik
{

/// The player's identities with the account services.
// PENDING: the identities, their set-up from stored data and the identification signal are to come.
class CUserIdentification
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
};

} // namespace Morvik
