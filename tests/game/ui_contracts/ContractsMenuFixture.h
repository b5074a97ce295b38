/*
 * Sets up a player and a scene in which the contracts menu can be opened, tapped and claimed from,
 * and records what comes out of it. The constructor registers layouts and sprites, loads the scene
 * and then subscribes recorders on the player's bus. A test usually calls Connect, changes
 * progress with Complete, calls Open and then reaches cards through CardOf. Rewards, claims,
 * tooltips and advert requests pile up in the public vectors for the test to compare. Adverts stay
 * unanswered until the test sets a result on HeldAdvert.
 */
#pragma once

#include "platform/scene/Object.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/contracts/ContractsMenu.h"
#include "game/ui/contracts/list/ContractMenuListCard.h"
#include "game/ui/contracts/list/ContractsMenuList.h"
#include "game/ui/contracts/list/ContractsMenuTitleArea.h"
#include "game/ui/goto/GoToSignals.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace ContractsMenuTests
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::EContractId;
using ServerData::EContractType;

// The source is taken by value, so the coroutine keeps its own share of it and can go on waiting
// after a test has put a new source in HeldAdvert.
inline CTask<CPlayAdResponse> AnswerAdvert(std::shared_ptr<CCompletionSource<CPlayAdResponse>> response)
{
    co_return co_await response->Wait();
}

/// The shipped contracts menu over the base scene, for a player who has won enough missions and is connected, with
/// adverts that wait for the test's answer.
class CContractsMenuTest : public CGameUiTest
{
protected:
    /// With the top bar and the explanation menu too, for what opens over the contracts.
    explicit CContractsMenuTest(bool withTopBarAndExplanation = false)
    {
        TestSupport::AddSpriteFile(Ui.Sprites(), "icons/ad", ContentPath("icons/ad.svg"));
        Player.Remote.Overrides[ERemoteConfigKey::ContractsUnlockLevel] = "1";
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 1);
        AddMenuLayout(EMenuId::ContractsMenu, "contracts/contracts_menu");
        AddLayout("mainmenu/marker_important");
        AddLayout("topbar/reward_particles");
        std::string roots = R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}}]}
  - name: ParticlesCanvas
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - {include: topbar/reward_particles, name: RewardParticles}
)";
        if (withTopBarAndExplanation)
        {
            AddMenuLayout(EMenuId::ExplanationMenu, "explanation/explanation_menu");
            for (const char* sprite : {"backdrop", "arrow", "logo_headshot", "logo_christmas", "logo_blacklist"})
            {
                TestSupport::AddSpriteFile(Ui.Sprites(), std::string("explanation/") + sprite,
                                           ContentPath(std::string("layouts/explanation/sprites/") + sprite + ".svg"));
            }
            // The bar's visibility is what counts here, not its fields.
            roots += R"(  - name: TopBar
    components: [{type: CCanvasGroup}, {type: CPlayerTopBar, fields: {canvasGroup: "TopBar#CCanvasGroup"}}]
)";
        }
        // The layouts and sprites above are registered first because the roots loaded here refer
        // to them by path.
        LoadScene("[]", roots);
        Frame();
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                // Gains from other sources, such as points a test hands out itself, stay out of
                // this list, so its size counts contract payouts.
                if (signal.Source == ServerData::EEntityModificationSource::Contracts)
                {
                    Gains.push_back(signal);
                }
            });
        Player.Bus.Subscribe<CContractRewardClaimedSignal>([this](const CContractRewardClaimedSignal& signal)
                                                           { Claims.push_back(signal); });
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal.Content); });
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, CCancellationToken)
            {
                // Noted before the wait begins, so an advert that is still unanswered already
                // counts as asked for.
                Placements.push_back(request.Placement);
                return AnswerAdvert(HeldAdvert);
            });
    }

    // Left to the test rather than done in the constructor, so that a test can also open the menu
    // for a player who has not connected.
    void Connect()
    {
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
        Player.Bus.Send(CGameModeLoadedSignal());
        Frames(1);
    }
    CContractsMenu& Menu() { return Find<CContractsMenu>(); }
    CUserContracts& Contracts() { return Player.Get<CUserContracts>(); }
    // With None the menu picks its own tab. The second that passes gives the menu time to reach
    // the Opened state that tests assert.
    void Open(EContractType type = EContractType::None)
    {
        Player.Bus.Send(COpenContractsMenuSignal(type, false));
        Seconds(1.0f);
    }
    // Main contracts are passed over, so an id that a main contract also carries cannot return the
    // main one. Gives null when the list has no match.
    std::shared_ptr<CContract> Contract(EContractType type, EContractId id)
    {
        for (const auto& contract : Contracts().GetContracts(type))
        {
            if (contract->Id() == id && !contract->IsMain())
            {
                return contract;
            }
        }
        return nullptr;
    }
    // Matches by contract pointer among the cards shown now, so it must be asked while the
    // contract's tab is open. Throws instead of returning null, which ends the test with a
    // message.
    CContractMenuListCard& CardOf(const std::shared_ptr<CContract>& contract)
    {
        for (const auto& card : Menu().List().Cards())
        {
            if (card->Contract() == contract)
            {
                return *card;
            }
        }
        throw std::logic_error("no card for the contract");
    }
    // The same goal can stand in several lists, so the type limits the progress to one of them:
    // headshots on the daily list leave the weekly ones alone.
    void Complete(EContractId id, int amount, EContractType type)
    {
        Player.Bus.ProcessTask(CAddContractProgressRequest(id, amount, {type}));
        Frames(1);
    }

    std::vector<CEntitiesGainedSignal> Gains;
    std::vector<CContractRewardClaimedSignal> Claims;
    std::vector<std::string> Tooltips;
    std::vector<ServerData::EAdPlacement> Placements;
    // Serves one answer. The handler reads this member when the request arrives, so a test wanting
    // a second advert must put a new source here before asking for it.
    std::shared_ptr<CCompletionSource<CPlayAdResponse>> HeldAdvert = std::make_shared<CCompletionSource<CPlayAdResponse>>();
};

} // namespace ContractsMenuTests
