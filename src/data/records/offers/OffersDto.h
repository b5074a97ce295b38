#pragma once

#include "data/records/offers/ClientOfferDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

/// Settings shared by the offers of one group.
class COfferGroupPayloadDto final
{
public:
    COfferGroupPayloadDto() = default;
    COfferGroupPayloadDto(ETrayIcon trayIcon, std::string groupId, std::optional<std::int64_t> expirationTime,
                          std::shared_ptr<IOfferVisualDto> visual, int frontendOrderPriority)
        : _trayIcon(trayIcon),
          _groupId(std::move(groupId)),
          _expirationTime(expirationTime),
          _frontendOrderPriority(frontendOrderPriority),
          _visual(std::move(visual))
    {
    }

    /// Carried; the game does not use it.
    ETrayIcon TrayIcon() const { return _trayIcon; }
    const std::string& GroupId() const { return _groupId; }
    /// Kept as the server sends it; the game does not act on it.
    std::optional<std::int64_t> ExpirationTime() const { return _expirationTime; }
    /// The sort key every offer of the group takes.
    int FrontendOrderPriority() const { return _frontendOrderPriority; }
    const std::shared_ptr<IOfferVisualDto>& Visual() const { return _visual; }

private:
    ETrayIcon _trayIcon{};
    std::string _groupId;
    std::optional<std::int64_t> _expirationTime;
    int _frontendOrderPriority = 0;
    std::shared_ptr<IOfferVisualDto> _visual;

    WIRE_FIELDS(COfferGroupPayloadDto, _trayIcon, _groupId, _expirationTime, _frontendOrderPriority, _visual)
};

/// One step of the treasure journey: a dynamic offer of the same offer state, and whether it was bought.
class CTreasureJourneyOfferDto final
{
public:
    CTreasureJourneyOfferDto() = default;
    CTreasureJourneyOfferDto(std::string offerGuid, bool isPurchased) : _offerGuid(std::move(offerGuid)), _isPurchased(isPurchased) {}

    const std::string& OfferGuid() const { return _offerGuid; }
    bool IsPurchased() const { return _isPurchased; }

private:
    std::string _offerGuid;
    bool _isPurchased = false;

    WIRE_FIELDS(CTreasureJourneyOfferDto, _offerGuid, _isPurchased)
};

/// The treasure journey: a chain of dynamic offers bought one after the other.
class CTreasureJourneyOffersDto final
{
public:
    CTreasureJourneyOffersDto() = default;
    CTreasureJourneyOffersDto(std::int64_t lastGenerationDayUnixTime, bool isNewGenerated, CNullableArray<CTreasureJourneyOfferDto> offers)
        : _lastGenerationDayUnixTime(lastGenerationDayUnixTime), _isNewGenerated(isNewGenerated), _offers(std::move(offers))
    {
    }

    /// The day, in whole days since the Unix epoch by server time, on which the chain was made.
    std::int64_t LastGenerationDayUnixTime() const { return _lastGenerationDayUnixTime; }
    /// The chain was made anew.
    bool IsNewGenerated() const { return _isNewGenerated; }
    const CNullableArray<CTreasureJourneyOfferDto>& Offers() const { return _offers; }

private:
    std::int64_t _lastGenerationDayUnixTime = 0;
    bool _isNewGenerated = false;
    CNullableArray<CTreasureJourneyOfferDto> _offers;

    WIRE_FIELDS(CTreasureJourneyOffersDto, _lastGenerationDayUnixTime, _isNewGenerated, _offers)
};

/// The complete offer state. Its readers take a missing offer or payload array as empty and a missing journey as none.
class COffersDto final
{
public:
    COffersDto() = default;
    COffersDto(CNullableArray<std::shared_ptr<IClientOfferDto>> offers, CNullableArray<COfferGroupPayloadDto> offerGroupPayloads,
               std::optional<CTreasureJourneyOffersDto> treasureJourneyOffers)
        : _offers(std::move(offers)),
          _offerGroupPayloads(std::move(offerGroupPayloads)),
          _treasureJourneyOffers(std::move(treasureJourneyOffers))
    {
    }

    const CNullableArray<std::shared_ptr<IClientOfferDto>>& Offers() const { return _offers; }
    const CNullableArray<COfferGroupPayloadDto>& OfferGroupPayloads() const { return _offerGroupPayloads; }
    const std::optional<CTreasureJourneyOffersDto>& TreasureJourneyOffers() const { return _treasureJourneyOffers; }

private:
    CNullableArray<std::shared_ptr<IClientOfferDto>> _offers;
    CNullableArray<COfferGroupPayloadDto> _offerGroupPayloads;
    std::optional<CTreasureJourneyOffersDto> _treasureJourneyOffers;

    WIRE_FIELDS_COMPILED_ONCE(COffersDto, _offers, _offerGroupPayloads, _treasureJourneyOffers)
};

} // namespace ServerData
