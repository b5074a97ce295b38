/*
 * Moves a character's renderers to an outline layer and back by changing the layer of their
 * objects. The constructor picks the renderers and notes the layer each one starts on, Setup
 * applies the outline and subscribes to the death event, and that event restores the noted layers.
 * The subscription lives in a scope object that is dropped on return to the pool.
 */
#include "game/characters/visuals/CharacterOutlineVisual.h"

#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "game/actors/health/AgentHealth.h"
#include "game/characters/CharacterArmoredPart.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/shell/utils/RenderingLayer.h"

namespace Morvik
{

struct CCharacterOutlineVisual::SRendererLayer
{
    Platform::CRef<Platform::CMeshRenderer> Renderer;
    int OwnLayer = 0;
};

namespace
{

int OutlineLayer()
{
    return CRenderingLayer::RedOutline();
}
} // namespace

CCharacterOutlineVisual::CCharacterOutlineVisual(std::vector<Platform::CRef<Platform::CMeshRenderer>> allRenderers)
{
    for (auto& renderer : allRenderers)
    {
        // Armour can fly off, so it is never outlined with the body.
        if (renderer && !renderer->Object().GetComponentInParent<CCharacterArmoredPart>())
        {
            // The layer is read once, here, so the renderers must still be on their own layers
            // when this object is built.
            _renderers.push_back({renderer, renderer->Object().Layer()});
        }
    }
}

CCharacterOutlineVisual::~CCharacterOutlineVisual() = default;

void CCharacterOutlineVisual::Setup(CAgentHealth& agentHealth)
{
    EnableOutline();
    _agentHealth = &agentHealth;
    // Replacing the scope ends the subscription of an earlier Setup, so one death is not handled
    // twice.
    _use = std::make_unique<CUseScope>();
    agentHealth.OnDeath().Subscribe(*_use, [this] { DisableOutline(); });
}

void CCharacterOutlineVisual::EnableOutline()
{
    _outlined = true;
    const int layer = OutlineLayer();
    // A negative index means there is no such layer to use, and the objects stay where they are.
    if (layer < 0)
    {
        return;
    }
    for (auto& entry : _renderers)
    {
        if (entry.Renderer)
        {
            entry.Renderer->Object().SetLayer(layer);
        }
    }
}

void CCharacterOutlineVisual::DisableOutline()
{
    _outlined = false;
    if (OutlineLayer() < 0)
    {
        return;
    }
    for (auto& entry : _renderers)
    {
        if (entry.Renderer)
        {
            entry.Renderer->Object().SetLayer(entry.OwnLayer);
        }
    }
}

void CCharacterOutlineVisual::OnReturnToPool()
{
    _use.reset();
    _agentHealth = nullptr;
}

} // namespace Morvik
