#pragma once

namespace ServerData
{

/// The background of an offer card; the kinds are told apart by their class.
class IOfferBackground
{
public:
    virtual ~IOfferBackground() = default;
};

} // namespace ServerData
