/*
 * Builds the scrolling list of side contracts and decides which card shows which contract.
 * MakeCards creates the cards once and records each contract's place and the smallest target of
 * each kind. From then on Repaint sorts the live contracts against those records and deals them
 * out to cards that stay at fixed positions. It runs at each menu opening and when a card's claim
 * reveal asks for a resort, and it passes over cards that are still claiming.
 */
#include "game/ui/blacklist/contracts/BlacklistEventContractsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/ui/blacklist/contracts/BlacklistEventContractCard.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace Morvik
{

using namespace Platform;
using ServerData::EContractId;
using ServerData::EContractType;

REGISTER_COMPONENT(CBlacklistEventContractsPanel);

namespace BlacklistContractsPanelDetail
{

/// What the sort reads of one contract.
struct SSortKeys
{
    std::shared_ptr<CContract> Contract;
    // Last tie-breaker: the place recorded when the cards were made.
    int Order = 0;
    bool Easiest = false;
    // The tiered values are zero for the easiest contracts, so among those ClaimOrder falls
    // through to the registered order.
    int TieredMaxProgress = 0;
    int TieredGap = 0;
    int Gap = 0;

    // Progress must be above zero, so an untouched contract can't become its kind's opener.
    bool InProgress() const { return !Contract->IsClaimed() && !Contract->CanBeClaimed() && Contract->Progress() > 0; }
};

SSortKeys KeysOf(const std::shared_ptr<CContract>& contract, const CBlacklistEventContractsPanel::COriginalOrder& originalOrder,
                 const CBlacklistEventContractsPanel::CMinMaxProgress& minMaxProgress)
{
    SSortKeys keys;
    keys.Contract = contract;
    const auto order = originalOrder.find({contract->Id(), contract->Slot()});
    // A contract that arrived after the cards were made gets the largest int and so loses ties to
    // the registered ones.
    keys.Order = order == originalOrder.end() ? CBlacklistEventContractsPanel::UnregisteredOrder : order->second;
    const auto easiest = minMaxProgress.find(contract->Id());
    // Several contracts of one kind may share the smallest target, and then each of them counts as
    // easiest.
    keys.Easiest = easiest != minMaxProgress.end() && easiest->second == contract->MaxProgress();
    keys.Gap = contract->MaxProgress() - contract->Progress();
    // Easiest contracts with targets 3 and 50 both read 0 here, so the earlier registered one goes
    // first, whatever their targets.
    keys.TieredMaxProgress = keys.Easiest ? 0 : contract->MaxProgress();
    keys.TieredGap = keys.Easiest ? 0 : keys.Gap;
    return keys;
}

/// The easiest of each kind first, then the smaller targets, then the nearer ends, then the first registered.
bool ClaimOrder(const SSortKeys& a, const SSortKeys& b)
{
    // Tuples compare left to right, and false sorts before true, hence the negated Easiest.
    return std::tuple(!a.Easiest, a.TieredMaxProgress, a.TieredGap, a.Order) <
           std::tuple(!b.Easiest, b.TieredMaxProgress, b.TieredGap, b.Order);
}

/// The smaller targets first, then the nearer ends, then the first registered.
bool GapOrder(const SSortKeys& a, const SSortKeys& b)
{
    // The target outranks the gap: a target of 5 with 4 to go comes before a target of 10 with 1
    // to go.
    return std::tuple(a.Contract->MaxProgress(), a.Gap, a.Order) < std::tuple(b.Contract->MaxProgress(), b.Gap, b.Order);
}

/// Whether a started contract makes a better opener of its kind than the one found so far.
bool BeatsOpener(const SSortKeys& candidate, const SSortKeys& best)
{
    // A smaller target wins outright: 1 of 5 beats 9 of 10. More progress counts between equal
    // targets, and the registered order settles the rest.
    if (candidate.Contract->MaxProgress() != best.Contract->MaxProgress())
    {
        return candidate.Contract->MaxProgress() < best.Contract->MaxProgress();
    }
    if (candidate.Contract->Progress() != best.Contract->Progress())
    {
        return candidate.Contract->Progress() > best.Contract->Progress();
    }
    return candidate.Order < best.Order;
}

void AppendSorted(CBlacklistEventContractsPanel::CContracts& to, std::vector<SSortKeys> group,
                  bool (*order)(const SSortKeys&, const SSortKeys&))
{
    // Contracts with equal keys, such as two unregistered ones, keep the order they came in.
    StableSort(group, order);
    for (const auto& keys : group)
    {
        to.push_back(keys.Contract);
    }
}

} // namespace BlacklistContractsPanelDetail

void CBlacklistEventContractsPanel::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CUserContracts& contracts,
                                           OrvaneEngine::IEventBus& eventBus)
{
    _instantiator = &instantiator;
    _contracts = &contracts;
    _eventBus = &eventBus;
}

void CBlacklistEventContractsPanel::Initialize(CMorvikMenuCore&)
{
    // The template itself stays hidden; the copies are switched on one by one in MakeCards.
    _cardTemplate->Object().SetActive(false);
    MakeCards();
}

void CBlacklistEventContractsPanel::Initialize()
{
    _eventBus->Subscribe(this, &CBlacklistEventContractsPanel::OnResort);
}

void CBlacklistEventContractsPanel::OnMenuOpenStart()
{
    // A menu first made while the event had no contracts yet makes its cards at the first opening that has some,
    // rather than staying empty for the rest of the run.
    if (_cards.empty())
    {
        MakeCards();
    }
    Repaint();
    ResetScrollToTop();
}

CBlacklistEventContractsPanel::CContracts CBlacklistEventContractsPanel::SideContracts(const CContracts& liveEventContracts)
{
    CContracts side;
    // Null entries are dropped here, so the code that builds cards and sorts can dereference what
    // it gets.
    std::copy_if(liveEventContracts.begin(), liveEventContracts.end(), std::back_inserter(side),
                 [](const std::shared_ptr<CContract>& contract) { return contract && !contract->IsMain(); });
    return side;
}

// Must run while _cards is empty, since it appends to the list and numbers positions from zero.
void CBlacklistEventContractsPanel::MakeCards()
{
    const auto contracts = SideContracts(_contracts->GetContracts(EContractType::LiveEvent));
    for (std::size_t i = 0; i < contracts.size(); ++i)
    {
        const auto& contract = *contracts[i];
        // Id and slot together form the key, because one kind can fill several slots.
        _contractOriginalOrder[{contract.Id(), contract.Slot()}] = static_cast<int>(i);
        const auto smallest = _minMaxProgressById.find(contract.Id());
        // Keeps the minimum per kind: targets 10, 5 and 20 leave 5.
        if (smallest == _minMaxProgressById.end() || contract.MaxProgress() < smallest->second)
        {
            _minMaxProgressById[contract.Id()] = contract.MaxProgress();
        }
        auto& card = _instantiator->Instantiate(*_cardTemplate, &_content->Object());
        card.Object().SetActive(true);
        _cards.emplace_back(card);
        PlaceCard(card, static_cast<int>(i));
    }
    const auto count = static_cast<float>(_cards.size());
    // One gap above each card and one below the last: three cards of 210 with gaps of 18 need 3 *
    // 210 + 4 * 18 = 702. With no cards the height is 0.
    const float height = count > 0 ? count * _cardHeight + (count + 1) * _spacing : 0;
    _content->SetSizeDelta({_content->SizeDelta().x, height});
}

void CBlacklistEventContractsPanel::PlaceCard(CBlacklistEventContractCard& card, int position)
{
    auto& rect = card.Object().RequireComponent<CRectTransform>();
    // Down is negative. With the default sizes, position 0 sits at -18 and position 2 at -(18 + 2
    // * 228) = -474.
    rect.SetAnchoredPosition({0, -(_spacing + static_cast<float>(position) * (_cardHeight + _spacing))});
}

// Works in two passes: the first collects the kinds with something to claim, which must be
// complete before openers are chosen. The contracts are then split into four groups, each sorted
// on its own and appended.
CBlacklistEventContractsPanel::CContracts CBlacklistEventContractsPanel::SortContracts(const CContracts& contracts,
                                                                                       const COriginalOrder& originalOrder,
                                                                                       const CMinMaxProgress& minMaxProgress)
{
    using namespace BlacklistContractsPanelDetail;
    std::vector<SSortKeys> keys;
    std::set<EContractId> claimableKinds;
    for (const auto& contract : SideContracts(contracts))
    {
        keys.push_back(KeysOf(contract, originalOrder, minMaxProgress));
        if (contract->CanBeClaimed())
        {
            claimableKinds.insert(contract->Id());
        }
    }
    // At most one opener a kind: the started contract of a kind with nothing to claim that is nearest done.
    std::map<EContractId, std::size_t> openers;
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const auto id = keys[i].Contract->Id();
        // A kind with something to claim gets no opener; its started contracts fall into the
        // remainder.
        if (!keys[i].InProgress() || claimableKinds.contains(id))
        {
            continue;
        }
        const auto best = openers.find(id);
        if (best == openers.end() || BeatsOpener(keys[i], keys[best->second]))
        {
            // Stores an index into keys, so keys must not be reordered before the grouping below
            // has used it.
            openers[id] = i;
        }
    }
    std::vector<SSortKeys> claimable;
    std::vector<SSortKeys> opening;
    std::vector<SSortKeys> remainder;
    std::vector<SSortKeys> claimed;
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const auto& contract = *keys[i].Contract;
        const auto opener = openers.find(contract.Id());
        // Tested first, so a claimed contract goes last whatever else holds for it.
        if (contract.IsClaimed())
        {
            claimed.push_back(keys[i]);
        }
        else if (contract.CanBeClaimed())
        {
            claimable.push_back(keys[i]);
        }
        else if (opener != openers.end() && opener->second == i)
        {
            opening.push_back(keys[i]);
        }
        else
        {
            remainder.push_back(keys[i]);
        }
    }
    CContracts sorted;
    AppendSorted(sorted, std::move(claimable), &ClaimOrder);
    AppendSorted(sorted, std::move(opening), &GapOrder);
    AppendSorted(sorted, std::move(remainder), &GapOrder);
    AppendSorted(sorted, std::move(claimed), &ClaimOrder);
    return sorted;
}

// Reads the contracts live but ranks them by the records from MakeCards, so the tie order doesn't
// drift between repaints.
CBlacklistEventContractsPanel::CContracts CBlacklistEventContractsPanel::GetSortedContracts() const
{
    return SortContracts(_contracts->GetContracts(EContractType::LiveEvent), _contractOriginalOrder, _minMaxProgressById);
}

void CBlacklistEventContractsPanel::Repaint()
{
    auto sorted = GetSortedContracts();
    // A card still stamping its claim keeps its contract and its place; the others fill in around it.
    for (const auto& card : _cards)
    {
        if (card->IsClaiming() && card->Contract())
        {
            // Removes it by pointer identity, so no other card is given the same contract.
            std::erase(sorted, card->Contract());
        }
    }
    std::size_t next = 0;
    for (std::size_t k = 0; k < _cards.size(); ++k)
    {
        auto& card = *_cards[k];
        // The position follows the card's index, never its contract: reordering moves contracts,
        // not cards.
        PlaceCard(card, static_cast<int>(k));
        // With B claiming on the second of three cards and A, C left in the sorted list, the first
        // card takes A and the third takes C. The size check keeps the read inside the list.
        if (card.IsClaiming() || next >= sorted.size())
        {
            continue;
        }
        card.SetContract(sorted[next++]);
    }
}

void CBlacklistEventContractsPanel::ResetScrollToTop()
{
    // Leftover scroll momentum would otherwise carry the list away from the top again.
    _scrollRect->StopMovement();
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, 0});
    _scrollRect->SetVerticalNormalizedPosition(1);
}

// Sent by a card when its reveal ends, by which time that card is free to take another contract.
void CBlacklistEventContractsPanel::OnResort(const CBlacklistContractsResortSignal&)
{
    Repaint();
}

} // namespace Morvik
