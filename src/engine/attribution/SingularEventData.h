#pragma once

#include "engine/build/Platform.h"

#include <string>
#include <utility>

namespace OrvaneEngine
{

/// The device context of an event for the attribution service, in the shape its event reporting takes. Data only:
/// building and sending belongs to the game's attribution service wrapper.
struct CSingularEventData
{
    EPlatform Platform = EPlatform::None;
    std::string OsVersion;
    std::string Model;
    std::string Language;
    /// The Android advertising identifier.
    std::string Aifa;
    /// The Android app-set identifier.
    std::string Asid;

    CSingularEventData() = default;
    CSingularEventData(EPlatform platform, std::string osVersion, std::string model, std::string language, std::string aifa,
                       std::string asid)
        : Platform(platform),
          OsVersion(std::move(osVersion)),
          Model(std::move(model)),
          Language(std::move(language)),
          Aifa(std::move(aifa)),
          Asid(std::move(asid))
    {
    }

    bool operator==(const CSingularEventData&) const = default;
};

/// An in-app purchase for the attribution service: the device context, the product, and revenue and currency as text.
struct CSingularPurchaseEventData
{
    CSingularEventData EventData;
    std::string ProductId;
    std::string Revenue;
    std::string Currency;

    CSingularPurchaseEventData() = default;
    CSingularPurchaseEventData(CSingularEventData eventData, std::string productId, std::string revenue, std::string currency)
        : EventData(std::move(eventData)), ProductId(std::move(productId)), Revenue(std::move(revenue)), Currency(std::move(currency))
    {
    }

    bool operator==(const CSingularPurchaseEventData&) const = default;
};

} // namespace OrvaneEngine
