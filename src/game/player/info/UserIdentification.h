#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/cancellation/CtsProvider.h"
#include "data/records/user/IdentificationDto.h"
#include "game/player/avatars/FacebookAvatarGateway.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The ids the game server gives the player, and the id of the player's linked social-network account.
class CUserIdentification final : public ServerData::IIdentificationData
{
public:
    explicit CUserIdentification(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}
    /// The picture download lives with the game; a player model on its own (a tool, a test) has none.
    void Inject(CFacebookAvatarGateway* fbAvatarGateway, OrvaneEngine::ICtsProvider* ctsProvider)
    {
        _fbAvatarGateway = fbAvatarGateway;
        _ctsProvider = ctsProvider;
    }

    /// Takes the three ids and announces them, then starts fetching the linked account's picture; without data the
    /// old ids stay and nothing is announced.
    void Setup(const ServerData::IIdentificationData* data);

    const std::string& PublicId() const override { return _publicId; }
    /// The short public id players quote to support; empty until the server has given one.
    const std::string& PublicIdShort() const override { return _publicIdShort; }
    const std::string& FacebookUserId() const override { return _facebookUserId; }
    const std::string& GetFacebookUserId() const { return _facebookUserId; }
    /// Set once the player links the account; the server hears of it with the next whole record.
    void SetFacebookUserId(std::string id) { _facebookUserId = std::move(id); }

private:
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CFacebookAvatarGateway> _fbAvatarGateway;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    std::string _publicId;
    std::string _publicIdShort;
    std::string _facebookUserId;
};

} // namespace Morvik
