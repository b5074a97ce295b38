/*
 * Builds the avatar choice from the user's data and writes the player's pick back to it. Opening
 * the menu discards the old cards, then makes one from the template for each avatar that has a
 * config and is unlocked. A press runs from the card's button through OnClick to TrySelectAvatar,
 * which moves the glow and changes the avatar in the user's info. Inject has to come before the
 * first opening, and a card needs Initialize before it can be pressed, since OnClick goes through
 * the parent menu.
 */
#include "game/ui/profile/SelectPlayerAvatarMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/records/user/EAvatarIcon.h"
#include "data/values/EValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/player/User.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/info/UserInfo.h"
#include "game/ui/profile/UserAvatarHandler.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EAvatarIcon;

REGISTER_COMPONENT(CPlayerAvatarCard);
REGISTER_COMPONENT(CSelectPlayerAvatarMenu);

void CBasePlayerAvatarCard::Initialize(EAvatarIcon icon, CSelectPlayerAvatarMenu& menu)
{
    _avatarIcon = icon;
    _parentMenu = &menu;
    _button->SetAction([this] { OnClick(); });
}

void CBasePlayerAvatarCard::SetSelected(bool selected)
{
    _isSelected = selected;
    _selectionGlow->SetActive(selected);
}

void CBasePlayerAvatarCard::OnClick()
{
    _parentMenu->TrySelectAvatar(*this);
}

void CPlayerAvatarCard::Setup(std::shared_ptr<const CSprite> sprite)
{
    _avatarImage->SetSprite(std::move(sprite));
}

void CSelectPlayerAvatarMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                     OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                     OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                     CUser& user, CResourceConfigs& resourceConfigs,
                                     OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
    _resourceConfigs = &resourceConfigs;
    _instantiator = &instantiator;
}

void CSelectPlayerAvatarMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _headerWaveAnim->PlayAnim().Forget();
    RebuildCards();
}

// An avatar without an unlock entity is open to everyone. Otherwise the owned entity must be a
// tag: a missing entity or one of another type makes the cast null and counts as locked.
bool CSelectPlayerAvatarMenu::IsUnlocked(ServerData::EValueEntity unlockEntity) const
{
    if (unlockEntity == ServerData::EValueEntity::None)
    {
        return true;
    }
    auto tag = std::dynamic_pointer_cast<CTagOwnedValueEntity>(_user->OwnedValueEntities().GetOwnedEntity(unlockEntity));
    return tag && tag->IsOwned();
}

void CSelectPlayerAvatarMenu::RebuildCards()
{
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it)
    {
        // Cards() skips inactive children, so switching a card off first keeps it out of that list
        // even if it is still in the container.
        if (*it)
        {
            (*it)->Object().SetActive(false);
            (*it)->Object().Destroy();
        }
    }
    _cards.clear();
    // Stays empty when the current avatar gets no card, for example Custom; the first press then
    // has no old glow to clear.
    _selectedCard = {};

    auto* ui = CUiSystem::TryCurrent();
    const EAvatarIcon chosen = _user->Info().AvatarIcon();
    std::map<EAvatarIcon, CPlayerAvatarCard*> byIcon;
    for (const auto& [icon, name] : EnumEntries<EAvatarIcon>())
    {
        if (icon == EAvatarIcon::None || icon == EAvatarIcon::Custom)
        {
            continue;
        }
        const auto* config = CUserAvatarHandler::FindConfig(*_resourceConfigs, icon);
        if (!config || !IsUnlocked(config->UnlockValueEntity))
        {
            continue;
        }
        auto& card = _instantiator->Instantiate(*_cardTemplate, &_cardsContainer->Object());
        card.Object().SetActive(true);
        card.Initialize(icon, *this);
        // Without a UI system the card is still made and can be chosen, only its picture is not
        // set.
        if (ui)
        {
            card.Setup(ui->Sprites().Find(config->AvatarSprite));
        }
        card.SetSelected(icon == chosen);
        if (icon == chosen)
        {
            _selectedCard = CRef<CBasePlayerAvatarCard>(card);
        }
        _cards.emplace_back(card);
        byIcon[icon] = &card;
    }
    // The configured order goes first; the template keeps sibling place 0.
    std::size_t place = 1;
    // Only icons that got a card use up a place: with the order A, B, C and B locked, A goes to 1
    // and C to 2.
    for (const EAvatarIcon icon : _cardsOrder)
    {
        if (auto found = byIcon.find(icon); found != byIcon.end())
        {
            found->second->Object().SetSiblingIndex(place++);
        }
    }
}

// Reads the container's children rather than _cards, which keeps the order of the enum and not the
// configured one.
std::vector<CBasePlayerAvatarCard*> CSelectPlayerAvatarMenu::Cards() const
{
    std::vector<CBasePlayerAvatarCard*> cards;
    for (auto* child : _cardsContainer->Object().Children())
    {
        if (auto* card = child->GetComponent<CPlayerAvatarCard>(); card && child->ActiveSelf())
        {
            cards.push_back(card);
        }
    }
    return cards;
}

void CSelectPlayerAvatarMenu::TrySelectAvatar(CBasePlayerAvatarCard& card)
{
    if (_selectedCard && &*_selectedCard == &card)
    {
        return;
    }
    if (_selectedCard)
    {
        _selectedCard->SetSelected(false);
    }
    card.SetSelected(true);
    // The glow and the selected card are settled before the avatar changes, so code reached from
    // ChangeAvatar already sees the new choice.
    _selectedCard = CRef<CBasePlayerAvatarCard>(card);
    _user->Info().ChangeAvatar(card.AvatarIcon());
}

} // namespace Morvik
