#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class CEventSystem;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class IUserData;
}

namespace Morvik
{

class CInputLock;
class CUser;

/// How far a save has got, as the migration dialog sums it up for the player.
struct SSaveSummary
{
    std::int64_t CreatedAtSec = 0;
    int CompletedMissions = 0;
    int WeaponUpgrades = 0;

    /// "Created: ...\nCompleted Missions: ...\nWeapon Upgrades: ...".
    std::string Text() const;
};

/// Lets the player choose between the save on this device and the one the server holds, side by side. Both are
/// counted alike, campaign missions without the repeatable ones, so equal saves look equal.
class CUserMigrationDialogContent final : public CBaseDialogContent<CUserMigrationDialogSignal>
{
public:
    CUserMigrationDialogContent();
    ~CUserMigrationDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::CEventSystem& eventSystem, CUser& user);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    void CloseDialog() override;

    SSaveSummary LocalSummary() const;
    /// The server's save, its new-game-plus cycles counted in this game's missions per cycle.
    static SSaveSummary RemoteSummary(const ServerData::IUserData& remote, int campaignMissionsPerCycle);

private:
    void Answer(EUserMigrationResult result);

    Platform::CRef<OrvaneEngine::CUiComponentText> _localUserText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _remoteUserText;
    Platform::CRef<OrvaneEngine::CUiButton> _localUserBtn;
    Platform::CRef<OrvaneEngine::CUiButton> _remoteUSerBtn;
    Platform::CRef<OrvaneEngine::CUiComponentText> _useLocalText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _useRemoteText;

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<CUser> _user;
    std::unique_ptr<CInputLock> _inputLock;
    bool _answered = false;

    AUTHORED_FIELDS_EXTEND(CUserMigrationDialogContent, CBaseDialogContentCore, _localUserText, _remoteUserText, _localUserBtn,
                           _remoteUSerBtn, _useLocalText, _useRemoteText)
};

} // namespace Morvik
