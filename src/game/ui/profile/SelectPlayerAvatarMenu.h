#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/menus/MorvikMenu.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
} // namespace OrvaneEngine::OrvaneFramework

namespace ServerData
{
enum class EAvatarIcon : int;
enum class EValueEntity : int;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CSelectPlayerAvatarMenu;
class CUser;

/// A card of the avatar choice: its glow shows the chosen one; pressing it chooses it.
class CBasePlayerAvatarCard : public Platform::CComponent
{
public:
    void Initialize(ServerData::EAvatarIcon icon, CSelectPlayerAvatarMenu& menu);
    void SetSelected(bool selected);
    virtual void OnClick();

    ServerData::EAvatarIcon AvatarIcon() const { return _avatarIcon; }
    bool IsSelected() const { return _isSelected; }
    CSelectPlayerAvatarMenu* ParentMenu() const { return _parentMenu.Get(); }

protected:
    Platform::CRef<Platform::CObject> _selectionGlow;
    Platform::CRef<OrvaneEngine::CUiButton> _button;

private:
    ServerData::EAvatarIcon _avatarIcon{};
    Platform::CRef<CSelectPlayerAvatarMenu> _parentMenu;
    bool _isSelected = false;

    AUTHORED_FIELDS(CBasePlayerAvatarCard, _selectionGlow, _button)
};

/// A card with one of the avatar pictures.
class CPlayerAvatarCard final : public CBasePlayerAvatarCard
{
public:
    void Setup(std::shared_ptr<const Platform::CSprite> sprite);

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _avatarImage;

    AUTHORED_FIELDS_EXTEND(CPlayerAvatarCard, CBasePlayerAvatarCard, _avatarImage)
};

/// The avatar choice, over the profile: one card per avatar the player has unlocked, in the configured order, the
/// chosen one glowing. The cards are made anew at each opening, so newly unlocked avatars appear.
class CSelectPlayerAvatarMenu final : public CMorvikMenu<CSelectPlayerAvatarMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user, CResourceConfigs& resourceConfigs,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);

    EMenuId MenuId() const override { return EMenuId::SelectProfileAvatarMenu; }
    void OnMenuOpenStart() override;

    /// Chooses the card's avatar, unless it is the one chosen already.
    void TrySelectAvatar(CBasePlayerAvatarCard& card);
    /// The cards shown, in their order on screen.
    std::vector<CBasePlayerAvatarCard*> Cards() const;

private:
    void RebuildCards();
    bool IsUnlocked(ServerData::EValueEntity unlockEntity) const;

    Platform::CRef<OrvaneEngine::CTextWaveAnim> _headerWaveAnim;
    std::vector<ServerData::EAvatarIcon> _cardsOrder;
    Platform::CRef<CPlayerAvatarCard> _cardTemplate;
    Platform::CRef<Platform::CRectTransform> _cardsContainer;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CRef<CBasePlayerAvatarCard> _selectedCard;
    std::vector<Platform::CRef<CPlayerAvatarCard>> _cards;

    AUTHORED_FIELDS_EXTEND(CSelectPlayerAvatarMenu, CMorvikMenuCore, _headerWaveAnim, _cardsOrder, _cardTemplate, _cardsContainer)
};

} // namespace Morvik
