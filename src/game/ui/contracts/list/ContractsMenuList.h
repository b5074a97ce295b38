#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "game/ui/menus/MorvikMenu.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine
{
class CSimpleEnginePool;
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace ServerData
{
enum class EContractId : int;
enum class EContractType : int;
} // namespace ServerData

namespace Morvik
{

class CContract;
class CContractMenuListCard;
class CContractsMenu;
class CUserContracts;

/// Where a card's Go button takes the player, by the contract's goal.
enum class EContractGotoAction : int
{
    None = 0,
    /// The main contract's goal is the others: their Go buttons pulse.
    PulseOthers = 1,
    MapNormal = 2,
    MapDefend = 3,
    MapDuel = 4,
    Armory = 5,
    /// Goals that count daily contracts: the daily tab, every open Go button pulsing.
    DailyTabAndPulse = 6,
};

/// The cards of the contracts menu's current tab, one per contract, in a fixed order: open ones before finished
/// ones, the main contract first, then those waiting to be claimed, those still in progress, and those claimed once.
/// The cards come from a pool and are rebuilt on every repaint.
class CContractsMenuList final : public Platform::CComponent, public IMenuInitializePart
{
public:
    /// Between the list area's top and the header's bottom.
    static constexpr float TopPadding = 5;
    /// The gap the cards leave to the list's sides, together.
    static constexpr float SideMargin = 85;
    /// Between one card's entrance and the next one's.
    static constexpr float EntranceStep = 0.08f;

    CContractsMenuList();
    ~CContractsMenuList() override;

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IEventBus& eventBus,
                CUserContracts& contracts);
    void Initialize(CMorvikMenuCore& menu) override;

    void Repaint(ServerData::EContractType type, std::function<void()> onClaimed);
    /// The cards slide in one after another; a new repaint or the menu's close stops them where they are.
    void ShowAnimation();
    void StopAnimation();
    void PulseAllGoToButtons(bool includeMain);
    void ProcessGoTo(CContractMenuListCard& card);

    static std::vector<std::shared_ptr<CContract>> SortContracts(std::vector<std::shared_ptr<CContract>> contracts);
    static EContractGotoAction GotoAction(const CContract& contract);

    /// The shown cards, in list order.
    const std::vector<Platform::CRef<CContractMenuListCard>>& Cards() const { return _activeCards; }

private:
    void ResetPreviousData();

    Platform::CRef<Platform::CRectTransform> _container;
    Platform::CRef<CContractMenuListCard> _cardTemplate;
    float _cardHeight = 230;
    float _spacing = 16;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUserContracts> _contracts;

    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _pool;
    std::vector<Platform::CRef<CContractMenuListCard>> _activeCards;
    Platform::CRef<CContractsMenu> _parentMenu;
    ServerData::EContractType _contractType{};

    AUTHORED_FIELDS(CContractsMenuList, _container, _cardTemplate, _cardHeight, _spacing)
};

} // namespace Morvik
