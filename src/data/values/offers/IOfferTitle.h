#pragma once

#include <string>

namespace ServerData
{

/// The title of an offer: a text, or a translation key to look it up by.
class IOfferTitle
{
public:
    virtual ~IOfferTitle() = default;

    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& LangKey() const = 0;
    virtual void SetLangKey(std::string langKey) = 0;
};

} // namespace ServerData
