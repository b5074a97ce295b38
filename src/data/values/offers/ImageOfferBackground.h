#pragma once

#include "data/values/offers/IOfferBackground.h"

#include <string>

namespace ServerData
{

/// An offer background downloaded from an address.
class CImageOfferBackground final : public IOfferBackground
{
public:
    explicit CImageOfferBackground(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }

private:
    std::string _url;
};

} // namespace ServerData
