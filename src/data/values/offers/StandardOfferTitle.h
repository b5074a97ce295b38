/*
 * Stores a title text and a translation key, both replaceable after construction through
 * IOfferTitle. Neither is checked, so either may be empty, and choosing between them is left to
 * the reader of the title.
 */
#pragma once

#include "data/values/offers/IOfferTitle.h"

namespace ServerData
{

/// A plain offer title.
class CStandardOfferTitle final : public IOfferTitle
{
public:
    CStandardOfferTitle(std::string title, std::string langKey) : _title(std::move(title)), _langKey(std::move(langKey)) {}

    const std::string& Title() const override { return _title; }
    void SetTitle(std::string title) override { _title = std::move(title); }
    const std::string& LangKey() const override { return _langKey; }
    void SetLangKey(std::string langKey) override { _langKey = std::move(langKey); }

private:
    std::string _title;
    std::string _langKey;
};

} // namespace ServerData
