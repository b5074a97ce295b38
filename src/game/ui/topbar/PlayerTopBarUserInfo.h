/*
 * Declares a component fed from two sides: the widgets come from authored content through
 * AUTHORED_FIELDS, the services from Inject. Both must be in place before Initialize, which paints
 * at once. Nothing painted is cached here, so a repaint can run at any time after that.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
class CUserAvatarHandler;
struct CUserAvatarChangedSignal;
struct CUserNickNameChangedSignal;

/// The top bar's avatar and the player's name, repainted when either changes.
class CPlayerTopBarUserInfo final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserAvatarHandler& userAvatarHandler, OrvaneEngine::IEventBus& eventBus, CUser& user,
                OrvaneEngine::ITranslation& translation);
    void Initialize() override;

    // Gives the transform of the avatar image's own object, not that of the whole component.
    Platform::CRef<Platform::CRectTransform> AvatarRectTransform() const;

private:
    void PaintName();
    void PaintAvatar();
    void OnNickNameChanged(const CUserNickNameChangedSignal& signal);
    void OnAvatarChanged(const CUserAvatarChangedSignal& signal);

    // Dereferenced without a check on each avatar paint, so the content must assign it; the same
    // goes for _userNameText.
    Platform::CRef<OrvaneEngine::CUiComponentImage> _avatarImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _userNameText;

    Platform::CServiceRef<CUserAvatarHandler> _userAvatarHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS(CPlayerTopBarUserInfo, _avatarImage, _userNameText)
};

} // namespace Morvik
