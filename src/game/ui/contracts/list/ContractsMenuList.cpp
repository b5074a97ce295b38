/*
 * Fills a scrolling column with one pooled card per contract of the chosen type and answers the
 * cards' Go buttons. Repaint returns the old cards, sorts the contracts, sets up a card for each
 * and sizes the container to fit. A Go tap comes back to ProcessGoTo, which has GotoAction choose
 * the response, then pulses other cards, sends a navigation signal or asks the parent menu to
 * change tab. Inject comes first, then Initialize, which creates the pool that Repaint draws from.
 */
#include "game/ui/contracts/list/ContractsMenuList.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "data/campaign/CampaignIds.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/ui/contracts/ContractsMenu.h"
#include "game/ui/contracts/list/ContractMenuListCard.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GoToSignals.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Morvik
{

using namespace Platform;
using ServerData::EContractId;
using ServerData::EContractType;

REGISTER_COMPONENT(CContractsMenuList);

namespace ContractsMenuListDetail
{
/// The sort keys in turn: a lower key sorts first.
std::array<int, 5> SortKeys(const CContract& contract)
{
    // The keys are compared from left to right, and the first difference decides. A main contract
    // that cannot be claimed yet starts {0, 0, 1} and another that can starts {0, 1, 0}, so the
    // main one stands higher. A fully claimed contract starts with 1 and sinks below the rest,
    // main or not.
    const bool fullyClaimed = contract.IsClaimed() && contract.IsBonusClaimed();
    const bool claimedAny = contract.IsClaimed() || contract.IsBonusClaimed();
    return {fullyClaimed ? 1 : 0, contract.IsMain() ? 0 : 1, contract.CanBeClaimed() ? 0 : 1, contract.IsCompleted() ? 1 : 0,
            claimedAny ? 1 : 0};
}
} // namespace ContractsMenuListDetail

CContractsMenuList::CContractsMenuList() = default;
CContractsMenuList::~CContractsMenuList() = default;

void CContractsMenuList::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IEventBus& eventBus,
                                CUserContracts& contracts)
{
    _instantiator = &instantiator;
    _eventBus = &eventBus;
    _contracts = &contracts;
}

void CContractsMenuList::Initialize(CMorvikMenuCore& menu)
{
    _pool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _cardTemplate.Get(), CRef<CObject>(_container->Object()));
    // Under a different kind of menu the parent stays unset, and the action that switches to the
    // daily tab then does nothing.
    if (auto* contractsMenu = dynamic_cast<CContractsMenu*>(&menu))
    {
        _parentMenu = contractsMenu;
    }
}

// Sorts its own by-value list. The sort is stable, so contracts with equal keys keep the order
// they came in and do not swap places between repaints.
std::vector<std::shared_ptr<CContract>> CContractsMenuList::SortContracts(std::vector<std::shared_ptr<CContract>> contracts)
{
    StableSort(contracts, [](const std::shared_ptr<CContract>& a, const std::shared_ptr<CContract>& b)
               { return ContractsMenuListDetail::SortKeys(*a) < ContractsMenuListDetail::SortKeys(*b); });
    return contracts;
}

EContractGotoAction CContractsMenuList::GotoAction(const CContract& contract)
{
    // Tested before the id, so a main contract pulses the other cards even if its id is listed
    // below.
    if (contract.IsMain())
    {
        return EContractGotoAction::PulseOthers;
    }
    switch (contract.Id())
    {
    case EContractId::CompleteXCampaignMissions:
    case EContractId::CompleteXBossMissions:
    case EContractId::GetXHeadshots:
    case EContractId::CompleteAnyMission:
    case EContractId::CompleteChapter:
    case EContractId::GetXExplosiveKills:
    case EContractId::GetXMovingKills:
        return EContractGotoAction::MapNormal;
    case EContractId::CompleteXDefendMissions:
        return EContractGotoAction::MapDefend;
    case EContractId::CompleteXDuelMissions:
        return EContractGotoAction::MapDuel;
    case EContractId::UpgradeAnyWeaponXTimes:
        return EContractGotoAction::Armory;
    case EContractId::CompleteAllDailyContractsXTimes:
    case EContractId::CompleteDailyContractXTimes:
        return EContractGotoAction::DailyTabAndPulse;
    // An id without a destination makes the Go tap do nothing.
    default:
        return EContractGotoAction::None;
    }
}

void CContractsMenuList::Repaint(EContractType type, std::function<void()> onClaimed)
{
    _container->SetAnchoredPosition({_container->AnchoredPosition().x, 0});
    _contractType = type;
    // The old cards go back to the pool before new ones are drawn, so the same objects can be used
    // again.
    ResetPreviousData();
    const auto sorted = SortContracts(_contracts->GetContracts(type));
    const float width = _container->Rect().Size.x - SideMargin;
    int viewOrder = 0;
    for (const auto& contract : sorted)
    {
        auto& card = _pool->Get<CContractMenuListCard>();
        _activeCards.emplace_back(card);
        card.Repaint(contract, viewOrder++, onClaimed, [this](CContractMenuListCard& tapped) { ProcessGoTo(tapped); });
        card.Object().RequireComponent<CRectTransform>().SetSizeDelta({width, _cardHeight});
    }
    // The scroll content is as tall as its cards.
    const auto count = static_cast<float>(sorted.size());
    // Counts the cards, the gaps between them and one spacing at either end: three cards of 100
    // with a spacing of 10 give 300 + 20 + 20 = 340. Without the test for zero, an empty list
    // would still be one spacing tall.
    const float height = count > 0 ? count * _cardHeight + (count - 1) * _spacing + 2 * _spacing : 0;
    _container->SetSizeDelta({_container->SizeDelta().x, height});
}

// Pulses and entrances are stopped while the cards are still listed here; after the return to the
// pool a running tween would go on moving a card that may already show another contract.
void CContractsMenuList::ResetPreviousData()
{
    for (const auto& card : _activeCards)
    {
        if (card)
        {
            card->InterruptActions();
            card->StopAnimation();
        }
    }
    _activeCards.clear();
    _pool->ReturnAll();
}

// Each card starts one EntranceStep after the one above it, so the list comes in from top to
// bottom. It works on the cards of the last Repaint.
void CContractsMenuList::ShowAnimation()
{
    float delay = 0;
    for (const auto& card : _activeCards)
    {
        card->ShowAnimation(delay);
        delay += EntranceStep;
    }
}

void CContractsMenuList::StopAnimation()
{
    for (const auto& card : _activeCards)
    {
        if (card)
        {
            card->StopAnimation();
        }
    }
}

// Completed contracts are passed over, as their Go button is hidden.
void CContractsMenuList::PulseAllGoToButtons(bool includeMain)
{
    for (const auto& card : _activeCards)
    {
        const auto& contract = card->Contract();
        if (!contract || contract->IsCompleted() || (contract->IsMain() && !includeMain))
        {
            continue;
        }
        card->PulseGoToButton();
    }
}

void CContractsMenuList::ProcessGoTo(CContractMenuListCard& card)
{
    const auto contract = card.Contract();
    if (!contract)
    {
        return;
    }
    switch (GotoAction(*contract))
    {
    case EContractGotoAction::PulseOthers:
        // False leaves out the main contracts, and with them the tapped card, so the pulse points
        // to the contracts still to be done.
        PulseAllGoToButtons(false);
        break;
    case EContractGotoAction::MapNormal:
        _eventBus->Send(CGotoMapCampaignSignal(EGotoDataSource::ContractsMenu, ServerData::EMissionType::Normal));
        break;
    case EContractGotoAction::MapDefend:
        _eventBus->Send(CGotoMapCampaignSignal(EGotoDataSource::ContractsMenu, ServerData::EMissionType::Grinding));
        break;
    case EContractGotoAction::MapDuel:
        _eventBus->Send(CGotoMapCampaignSignal(EGotoDataSource::ContractsMenu, ServerData::EMissionType::Duel));
        break;
    case EContractGotoAction::Armory:
        _eventBus->Send(CGotoArmourySignal(EGotoDataSource::ContractsMenu));
        break;
    case EContractGotoAction::DailyTabAndPulse:
        if (_parentMenu)
        {
            _parentMenu->SwitchToDailyRewardsAndPulseGotoButtons();
        }
        break;
    case EContractGotoAction::None:
        break;
    }
}

} // namespace Morvik
