/*
 * Replaces the player's ids from a record and announces them once all three are stored, so a
 * subscriber reading the model finds the new set.
 */
#include "game/player/info/UserIdentification.h"

#include "engine/events/EventBus.h"
#include "game/messages/account/AccountSignals.h"

namespace Morvik
{

void CUserIdentification::Setup(const ServerData::IIdentificationData* data)
{
    if (!data)
    {
        return;
    }
    _publicId = data->PublicId();
    _publicIdShort = data->PublicIdShort();
    _facebookUserId = data->FacebookUserId();
    _eventBus.Send(CUserIdentificationSetSignal());
    // Without both injected services only the preload is skipped.
    if (_fbAvatarGateway && _ctsProvider)
    {
        _fbAvatarGateway->PreloadAvatars({GetFacebookUserId()}, _ctsProvider->Token());
    }
}

} // namespace Morvik
