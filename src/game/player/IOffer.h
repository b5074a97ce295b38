#pragma once

#include <string>

namespace Morvik
{

/// An offer of the store; shared as std::shared_ptr by the offers collection and whoever shows or claims it.
// PENDING: only the identity is declared; the offer's prices, rewards, timing and claim operations are to come.
class IOffer
{
public:
    virtual ~IOffer() = default;

    /// The offer's identity, the key of the offers collection.
    virtual std::string Guid() const = 0;
};

} // namespace Morvik
