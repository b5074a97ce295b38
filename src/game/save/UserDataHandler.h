#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/IPreloadedUserData.h"
#include "game/save/ISavedSpritesSource.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class IEventBus;
class IMapper;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
struct SUserData;

struct CGetSavedGameDataRequest;
struct CGetSavedGameDataResponse;
struct CGetUserDtoRequest;
struct CGetUserDtoResponse;
struct CSetServerDataRequest;
struct CSetUserDataRequest;

/// Turns the player into the save's record and sets it up from one; keeps the record that the boot read from the
/// save file until the player model is set up from it.
class CUserDataHandler final : public Platform::CLifetimeOwner,
                               public OrvaneEngine::OrvaneFramework::IInitializable,
                               public IPreloadedUserData
{
public:
    CUserDataHandler(OrvaneEngine::IEventBus& eventBus, ISavedSpritesSource& savedSprites, const OrvaneEngine::IMapper& mapper)
        : _eventBus(eventBus), _savedSprites(savedSprites), _mapper(mapper)
    {
    }

    /// Registers the request handlers.
    void Initialize() override;

    void PreloadUserData(std::shared_ptr<const SUserData> savedUserData) { _userData = std::move(savedUserData); }
    /// Sets the player up from the preloaded data, or as a new player when there was none, and drops the data.
    void SetupUserFromPreloadedData(CUser& user) override;

    CGetSavedGameDataResponse GetSavedGameData(const CGetSavedGameDataRequest& request);
    /// Applies the server's part of the connect answer to the player set up from the save.
    void SetServerData(const CSetServerDataRequest& request);
    /// The whole player as the server keeps it; null before the player is set up.
    CGetUserDtoResponse GetUserDto(const CGetUserDtoRequest& request);
    /// Sets the player up again from a player the server kept.
    void SetUserData(const CSetUserDataRequest& request);

private:
    OrvaneEngine::IEventBus& _eventBus;
    ISavedSpritesSource& _savedSprites;
    const OrvaneEngine::IMapper& _mapper;
    // The base scene's player, which a restart ends before this project service.
    Platform::CRef<CUser> _user;
    /// Forgets the player when it ends: it lives in the base scene, which a restart replaces, and this handler outlives it.
    Platform::CLifetimeLink _userEnd;
    std::shared_ptr<const SUserData> _userData;
};

} // namespace Morvik
