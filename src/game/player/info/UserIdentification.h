#pragma once

#include <string>

namespace Morvik
{

/// The player's identities with the account services.
// PENDING: the identities, their set-up from stored data and the identification signal are to come.
class CUserIdentification
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// The short public id players quote to support; empty until the account service has given one.
    const std::string& PublicIdShort() const { return _publicIdShort; }

private:
    std::string _publicIdShort;
};

} // namespace Morvik
