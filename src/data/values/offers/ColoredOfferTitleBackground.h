/*
 * Holds a title's text, its translation key and its band colour as three separate strings. Text
 * and key can be replaced through IOfferTitle, while the colour is set at construction and is read
 * through this concrete class.
 */
#pragma once

#include "data/values/offers/IOfferTitle.h"

namespace ServerData
{

/// An offer title on a coloured band.
class CColoredOfferTitleBackground final : public IOfferTitle
{
public:
    CColoredOfferTitleBackground(std::string title, std::string langKey, std::string hexColor)
        : _title(std::move(title)), _langKey(std::move(langKey)), _hexColor(std::move(hexColor))
    {
    }

    const std::string& HexColor() const { return _hexColor; }
    const std::string& Title() const override { return _title; }
    void SetTitle(std::string title) override { _title = std::move(title); }
    const std::string& LangKey() const override { return _langKey; }
    void SetLangKey(std::string langKey) override { _langKey = std::move(langKey); }

private:
    std::string _title;
    std::string _langKey;
    std::string _hexColor;
};

} // namespace ServerData
