#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/modes/GameModeData.h"

#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Platform
{
class CContainer;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CGameModeHudBase;

/// Which HUD template a game mode shows.
class CGameModeHudConfig
{
public:
    CGameModeHudConfig() = default;
    CGameModeHudConfig(EGameMode id, OrvaneEngine::CBundleLink hudTemplate) : _id(id), _template(std::move(hudTemplate)) {}

    EGameMode Id() const { return _id; }
    const OrvaneEngine::CBundleLink& Template() const { return _template; }

private:
    EGameMode _id = EGameMode::None;
    OrvaneEngine::CBundleLink _template;

    AUTHORED_FIELDS(CGameModeHudConfig, _id, _template)
};

/// Makes a game mode's HUD under a parent.
class IGameModeHudFactory
{
public:
    virtual ~IGameModeHudFactory() = default;
    virtual CGameModeHudBase& CreateHud(EGameMode gameMode, Platform::CRectTransform& parent) = 0;
};

/// The HUD templates of the game modes, each copied from its bundle, injected and set up by the framework.
class CGameModeHudFactory final : public Platform::CComponent,
                                  public IGameModeHudFactory,
                                  public OrvaneEngine::IIHaveBundleLinks,
                                  public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CContainer& container);

    /// Throws when the mode has no template, or more than one.
    CGameModeHudBase& CreateHud(EGameMode gameMode, Platform::CRectTransform& parent) override;
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override;

private:
    const CGameModeHudConfig& GetConfig(EGameMode gameMode) const;

    std::vector<CGameModeHudConfig> _gameModeHudConfigs;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<Platform::CContainer> _container;

    AUTHORED_FIELDS(CGameModeHudFactory, _gameModeHudConfigs)
};

} // namespace Morvik
