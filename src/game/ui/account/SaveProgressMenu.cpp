/*
 * Shows the reward for signing in and sends the player on to the choice of account. Initialize
 * wires the button and writes the reward text once; after that the menu only reacts, to a press of
 * the button or to the signal that a sign-in has ended.
 */
#include "game/ui/account/SaveProgressMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/save/SaveUserConfig.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

void CSaveProgressMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                               OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                               OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                               CConnectionStatusProvider& connectionStatus, const CResourceConfigs& resourceConfigs)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _connectionStatus = &connectionStatus;
    _resourceConfigs = &resourceConfigs;
}

void CSaveProgressMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _saveButton->SetAction([this] { Save(); });
    Bus().Subscribe(this, &CSaveProgressMenu::OnUserAuthCompleted);
    const auto reward = CSaveUserConfig::SignInReward();
    // A reward with no resource config still shows its amount, only without the icon: a count of
    // 50 gives " +50".
    const auto* config = _resourceConfigs->GetEntityConfig(reward->Id());
    _rewardText->SetValue(Platform::Format("{0} +{1}", config ? config->GetTextIcon() : std::string(), reward->Count()));
}

void CSaveProgressMenu::Save()
{
    // Asked at every press, so a connection that returns while the menu is open is noticed at the
    // next try.
    if (_connectionStatus->ServerConnectionEstablished())
    {
        Bus().Send(COpenMenuSignal(EMenuId::ChooseSaveAuth));
    }
    else
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection"));
    }
}

void CSaveProgressMenu::OnUserAuthCompleted(const CUserAuthCompletedSignal& signal)
{
    // After a failed sign-in the menu stays open, so the player can try again.
    if (signal.IsSuccess)
    {
        CloseThisMenu();
    }
}

REGISTER_COMPONENT(CSaveProgressMenu);

} // namespace Morvik
