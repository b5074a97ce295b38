#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"
#include "game/ui/menus/MorvikMenu.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Platform
{
class CRectTransform;
class CScrollRect;
} // namespace Platform

namespace OrvaneEngine
{
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace ServerData
{
enum class EContractId : int;
}

namespace Morvik
{

class CBlacklistEventContractCard;
class CContract;
class CUserContracts;
struct CBlacklistContractsResortSignal;

/// The blacklist event's side contracts in a scrolling list, so that what the player can do next comes first: the
/// ones to claim, then for each kind the started one nearest its end, then the rest, and the claimed ones last.
/// The cards are made once, one a contract of the event, and hand contracts between them as the order changes.
class CBlacklistEventContractsPanel final : public Platform::CComponent,
                                            public IMenuInitializePart,
                                            public OrvaneEngine::IMenuOpenStart,
                                            public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CContracts = std::vector<std::shared_ptr<CContract>>;
    using CContractKey = std::pair<ServerData::EContractId, int>;
    /// Each contract's place in the player's list when the cards were made, by kind and slot.
    using COriginalOrder = std::map<CContractKey, int>;
    /// The smallest target among each kind's contracts when the cards were made.
    using CMinMaxProgress = std::map<ServerData::EContractId, int>;

    static constexpr int UnregisteredOrder = 2147483647;

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CUserContracts& contracts,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize(CMorvikMenuCore& menu) override;
    void Initialize() override;
    void OnMenuOpenStart() override;

    void Repaint();
    CContracts GetSortedContracts() const;
    void ResetScrollToTop();

    /// The order the list shows these contracts in, by what was registered when the cards were made.
    static CContracts SortContracts(const CContracts& contracts, const COriginalOrder& originalOrder,
                                    const CMinMaxProgress& minMaxProgress);
    /// The event's side contracts: every live-event contract but the main one, in the model's order.
    static CContracts SideContracts(const CContracts& liveEventContracts);

    const std::vector<Platform::CRef<CBlacklistEventContractCard>>& Cards() const { return _cards; }

private:
    void MakeCards();
    void PlaceCard(CBlacklistEventContractCard& card, int position);
    void OnResort(const CBlacklistContractsResortSignal& signal);

    Platform::CRef<CBlacklistEventContractCard> _cardTemplate;
    Platform::CRef<Platform::CRectTransform> _content;
    Platform::CRef<Platform::CScrollRect> _scrollRect;
    float _cardHeight = 210;
    float _spacing = 18;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<CUserContracts> _contracts;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    COriginalOrder _contractOriginalOrder;
    CMinMaxProgress _minMaxProgressById;
    std::vector<Platform::CRef<CBlacklistEventContractCard>> _cards;

    AUTHORED_FIELDS(CBlacklistEventContractsPanel, _cardTemplate, _content, _scrollRect, _cardHeight, _spacing)
};

} // namespace Morvik
