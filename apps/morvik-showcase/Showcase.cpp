#include "Showcase.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RagdollRig.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/PlanarReflections.h"
#include "platform/render/postprocess/BlurTexture.h"
#include "platform/render/postprocess/DepthOfField.h"
#include "platform/render/postprocess/Graphics.h"
#include "platform/render/postprocess/PostProcess.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiTexture.h"
#include "platform/ui/text/UiText.h"
#include "engine/bundles/BundleManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/sheetparticles/UiSheetParticleModule.h"

#include <algorithm>
#include <iostream>

namespace MorvikShowcase
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace OrvaneEngine::OrvaneFramework;

namespace
{

constexpr float WalkSpeed = 1.3f;
constexpr float FallAt = 3.2f;
constexpr float LieFor = 4.0f;

/// The pool's surface: one flat quad, facing up, 9 by 5 metres.
std::shared_ptr<CMesh> WaterMesh()
{
    SMeshData data;
    data.Positions = {{-4.5f, 0, -2.5f}, {-4.5f, 0, 2.5f}, {4.5f, 0, 2.5f}, {4.5f, 0, -2.5f}};
    data.Normals.assign(4, vec3(0, 1, 0));
    data.Colors.assign(4, vec4(1));
    data.Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.Indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<CMesh>(std::move(data), "Water");
}

std::shared_ptr<CMaterial> WaterMaterial()
{
    auto material = std::make_shared<CMaterial>();
    material->Name = "Water";
    material->BaseColor = vec4(1);
    material->FlatShading = false;
    material->DoubleSided = true;
    return material;
}

template <class T>
T& Require(CObject& root, std::string_view path)
{
    CObject* object = root.FindPath(path);
    if (!object)
    {
        throw std::runtime_error("the showcase has no " + std::string(path));
    }
    return object->RequireComponent<T>();
}

} // namespace

/// What the showcase keeps loaded: the parsed trees it includes and the clips its animators play.
struct CShowcase::SContent
{
    explicit SContent(const std::filesystem::path& source)
        : Includes(source), Animations(std::make_unique<CAnimationLibrary>((source / "animation").string()))
    {
    }

    CIncludedTrees Includes;
    std::unique_ptr<CAnimationLibrary> Animations;
    CBlurTexture Blur;
};

std::filesystem::path CShowcase::SourceContent()
{
    auto baked = CRenderAssets::DefaultContentFolder();
    for (auto folder = baked; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path())
    {
        if (std::filesystem::is_directory(folder / "content" / "scenes" / "showcase") &&
            std::filesystem::exists(folder / "CMakePresets.json"))
        {
            return folder / "content";
        }
    }
    throw std::runtime_error("the content sources are not beside " + baked.string());
}

CShowcase::CShowcase(CApplication& app, const std::filesystem::path& sourceContent, const std::filesystem::path& bakedContent,
                     bool withinGame)
    : _app(app), _content(std::make_unique<SContent>(sourceContent)), _withinGame(withinGame)
{
    LoadSprites(bakedContent, sourceContent);
    StartFramework(withinGame);

    // The world stands as the content previews do, on its own; the menu's pooled list goes through the framework.
    CObject& world = Build(sourceContent, "scenes/showcase/Showcase.yaml", false);
    CObject& menu = Build(sourceContent, "layouts/showcase/showcase_menu.yaml", true);

    _camera = &Require<CCamera>(world, "Camera");
    _reflections = &Require<CPlanarReflections>(world, "Reflections");
    auto& water = Require<CMeshRenderer>(world, "Water");
    water.SetMesh(WaterMesh());
    water.SetMaterial(WaterMaterial());
    _walker = world.FindPath("Walker");
    _rig = &Require<CRagdollRig>(world, "Walker");
    // The rig's bodies sit on the soldier's bones, which his template puts on the characters' layer. Over the game,
    // whose layers let that one meet no ground, he would fall through the street: the bones take the layer of the
    // game's own ragdolls, which meets the ground and not the hit zones. On its own, every layer meets every other.
    if (const int ragdolls = CPhysicsLayers::Find("Ignore Raycast"); ragdolls >= 0)
    {
        for (CRigidBody* body : _rig->Bodies())
        {
            body->Object().SetLayer(ragdolls);
        }
    }
    _walkerAnimator = &Require<CAnimator>(world, "Walker/Soldier");
    _blurImage = &Require<CUiImage>(menu, "Blur");
    _title = &Require<CRectTransform>(menu, "List/Panel/Title");
    _rows = menu.FindPath("List/Panel/List/Content");
    _burst = &Require<CUiSheetParticleModule>(menu, "Burst");
    _focus = &Require<CDepthOfFieldRenderFeature>(world, "Focus");
    _viewImage = &Require<CUiImage>(menu, "View");
    if (_withinGame)
    {
        // The game's own screens are drawn over every camera; the view goes into the menu, under the list. The
        // street stands far from the game's levels, out of sight of their cameras and theirs of it.
        _camera->SetEnabled(false);
        _viewImage->Object().SetActive(true);
        world.Transform().SetPosition(vec3(0, 0, 4000));
    }

    _app.Loop().AddPhaseWork(EFramePhase::Update, *this, [this] { Update(); });
    _app.Renderer().BeginContextRendering.Connect(*this, [this](const std::vector<CCamera*>&) { BeforeCameras(); });
    _app.Renderer().EndContextRendering.Connect(*this, [this](const std::vector<CCamera*>&) { AfterCameras(); });
}

CShowcase::~CShowcase()
{
    Lifetime().End();
    _content->Blur.TryReleaseBlurTexture();
}

void CShowcase::LoadSprites(const std::filesystem::path& bakedContent, const std::filesystem::path& sourceContent)
{
    CSpriteAtlas& atlas = _app.Ui().Sprites();
    if (!atlas.Find("icons/soft_cash"))
    {
        atlas.LoadBakedFolder(bakedContent / "atlases");
    }
    // The sample list's own pictures are drawn from their sources, as the samples' tests do.
    auto sprites = sourceContent / "layouts" / "samples" / "sprites";
    const std::pair<const char*, float> samples[] = {{"panel", 48}, {"well", 36}, {"row", 32}, {"backdrop", 0}};
    for (const auto& [name, border] : samples)
    {
        std::string key = std::string("samples/") + name;
        if (!atlas.Find(key))
        {
            atlas.AddFile(key, (sprites / (std::string(name) + ".svg")).string(), vec4(border), border > 0 ? 2.0f : 1.0f);
        }
    }
}

void CShowcase::StartFramework(bool withinGame)
{
    CSceneManager& scenes = _app.Scenes();
    if (!withinGame)
    {
        // On its own, the showcase is the project: a host, a project context and the framework, as the game has.
        _resources = std::make_unique<CBuiltInResources>();
        _host = std::make_unique<CEngineHost>(_app.Loop(), *_resources);
        scenes.Persistent().CreateObject("ProjectContext").AddComponent<CProjectContext>();
    }
    CScene* active = scenes.ActiveScene();
    _scene = &scenes.Create("Showcase");
    if (!withinGame)
    {
        scenes.SetActiveScene(*_scene);
    }
    else
    {
        // A new scene becomes the active one when no other is, as before the game's first scene: the game would
        // take it for its own, and build in it.
        scenes.SetActiveScene(active ? *active : scenes.Persistent());
    }
    _scene->CreateObject("SceneContext").AddComponent<CSceneContext>();
    COrvaneFramework& framework = COrvaneFrameworkInvoker::EnsureExistence();
    if (withinGame)
    {
        // Not announced as loaded: the game's scene manager would count it among its own scenes, which it unloads
        // by their configurations, and fail its next load on this one.
        framework.InitializeBuiltScene(*_scene);
    }
    _app.Step(1.0f / 60.0f);
    auto& container = _scene->FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container();
    auto& bundles = _scene->CreateObject("Bundles").AddComponent<CBundleManager>();
    _instantiator = std::make_unique<COrvaneInstantiator>(framework, bundles, container);
    container.Bind<COrvaneInstantiator>().FromInstance(*_instantiator);
}

CObject& CShowcase::Build(const std::filesystem::path& sourceContent, const std::string& name, bool framework)
{
    CTemplateLoader loader(_content->Includes.Source());
    CObject& root = loader.Instantiate(LoadYamlFile((sourceContent / name).string()), *_scene, nullptr, "content/" + name);
    std::vector<CAnimator*> animators = root.GetComponentsInChildren<CAnimator>(true);
    for (CAnimator* animator : animators)
    {
        animator->Inject(_content->Animations.get());
    }
    if (framework)
    {
        _instantiator->PostprocessNewInstance(root, nullptr);
    }
    return root;
}

void CShowcase::Update()
{
    UpdateWalker(_app.Scheduler().DeltaTime());
    ConnectRows();
}

void CShowcase::UpdateWalker(float delta)
{
    _walkTime += delta;
    CTransform& transform = _walker->Transform();
    if (!_fallen)
    {
        _walkerAnimator->SetBool("Run", true);
        transform.SetPosition(transform.Position() + transform.Forward() * WalkSpeed * delta);
        if (_walkTime >= FallAt)
        {
            // Hit in the chest from the front: the animation lets go of the bones and the bodies take them.
            _fallen = true;
            _walkerAnimator->SetEnabled(false);
            _rig->SetSimulated(true);
            if (CRigidBody* chest = _rig->BodyOf("Soldier/Root/LowerBody/Spine/UpperBody"))
            {
                _rig->AddImpulseAt(chest->Object().Transform().Position(), -transform.Forward() * 55.0f + vec3(0, 8, 0));
            }
        }
    }
    else if (_walkTime >= FallAt + LieFor)
    {
        // Up again at the start of his walk, for the next fall.
        _rig->SetSimulated(false);
        _walkerAnimator->SetEnabled(true);
        transform.SetPosition(transform.Position() - transform.Forward() * (WalkSpeed * FallAt));
        _walkTime = 0;
        _fallen = false;
    }
}

void CShowcase::ConnectRows()
{
    if (!_rows)
    {
        return;
    }
    for (CObject* row : _rows->Children())
    {
        auto* button = row->GetComponent<CButton>();
        if (!button || std::ranges::find(_connectedRows, row) != _connectedRows.end())
        {
            continue;
        }
        _connectedRows.push_back(row);
        button->Clicked.Connect(*this, [this, row] { OnRowPicked(*row); });
    }
}

void CShowcase::OnRowPicked(CObject& row)
{
    auto* label = row.GetComponentInChildren<CUiText>();
    std::string text = label ? label->Text() : row.Name();
    _picked.push_back(text);
    // A line for whoever watches the program: the real-window test waits for it.
    std::cout << "picked " << text << std::endl;
    // All in one batch, so that they spread around the row before they fly.
    _burst->Emit(14, 0, row.Transform().Position(), *_title, {}, {}, {});
}

void CShowcase::BeforeCameras()
{
    // A second view of the street is only drawn at qualities that post-process, as the game does.
    bool reflect = _app.Quality().Level() != EGraphicsQuality::Low;
    if (_reflections->IsEnabled() != reflect)
    {
        _reflections->SetActive(reflect);
    }
    if (reflect)
    {
        _reflections->Render(_app.Renderer(), *_camera);
    }
}

void CShowcase::DrawView(glm::ivec2 screen)
{
    glm::ivec2 size = CRenderer::ScaledSize(screen.x, screen.y, _app.Quality().Settings().RenderScale);
    bool resized = !_view || _view->Width() != size.x || _view->Height() != size.y;
    for (auto* target : {&_view, &_focusedView})
    {
        if (!*target)
        {
            *target = std::make_shared<CRenderTarget>(size.x, size.y);
        }
        (*target)->Resize(size.x, size.y);
    }
    _app.Renderer().RenderCamera(*_camera, *_view);
    // The menu shows the second picture; the canvas may have been batched before this frame's drawing, so the
    // picture it shows is always the same texture and only its content changes.
    if (_app.Quality().Settings().PostProcessing && _focus->IsEnabled() && _focus->Pass())
    {
        CGraphics::SetActiveRenderTextureAndClear(*_focusedView, false, false);
        _focus->Pass()->Render(CPostPassContext(_app.Renderer().Assets(), *_view->Color(), size.x, size.y));
    }
    else
    {
        CGraphics::Blit(*_view->Color(), *_focusedView, false);
    }
    if (resized)
    {
        auto texture = CUiTexture::External(_focusedView->Color()->Handle(), size.x, size.y, true);
        _viewImage->SetOverrideSprite(std::make_shared<CSprite>(
            "showcase_view", texture, SRect{vec2(0), vec2(static_cast<float>(size.x), static_cast<float>(size.y))}));
    }
}

void CShowcase::AfterCameras()
{
    glm::ivec2 screen = _app.Renderer().ScreenSize();
    if (_withinGame)
    {
        DrawView(screen);
    }
    _reflections->OnRenderCompleted();
    // The menu's backdrop: the view drawn small and blurred, cut to the part the panel covers.
    glm::ivec2 size = glm::max(screen / 3, glm::ivec2(16));
    if (!_blurSource)
    {
        _blurSource = std::make_shared<CRenderTarget>(size.x, size.y);
    }
    _blurSource->Resize(size.x, size.y);
    _app.Renderer().RenderCamera(*_camera, *_blurSource);
    auto blurred = _content->Blur.Apply(*_blurSource);
    // Kept in a picture of its own, which the backdrop keeps showing whatever the pool lends next.
    bool resized = !_blurShown || _blurShown->Width() != blurred->Width() || _blurShown->Height() != blurred->Height();
    if (!_blurShown)
    {
        _blurShown = std::make_shared<CRenderTarget>(blurred->Width(), blurred->Height(), false);
    }
    _blurShown->Resize(blurred->Width(), blurred->Height());
    CGraphics::Blit(*blurred->Color(), *_blurShown, false);
    _content->Blur.TryReleaseBlurTexture();

    CCanvas* canvas = _blurImage->Canvas();
    if (!canvas)
    {
        return;
    }
    SRect rect = _blurImage->RectTransform().WorldRect();
    vec2 scale = vec2(_blurShown->Width(), _blurShown->Height());
    vec2 low = canvas->CanvasToScreen(rect.Min) / vec2(screen) * scale;
    vec2 high = canvas->CanvasToScreen(rect.Min + rect.Size) / vec2(screen) * scale;
    // Sprite rectangles count from the picture's top; render targets keep their bottom row first.
    SRect pixels{vec2(low.x, scale.y - high.y), high - low};
    if (resized || pixels != _blurRect)
    {
        _blurRect = pixels;
        auto texture = CUiTexture::External(_blurShown->Color()->Handle(), _blurShown->Width(), _blurShown->Height(), true);
        _blurImage->SetOverrideSprite(std::make_shared<CSprite>("showcase_blur", texture, pixels));
    }
}

CJson CShowcase::State() const
{
    CJson state = CJson::MakeObject();
    state.Set("walker", CJson(_fallen ? "fallen" : "walking"));
    CJson rows = CJson::MakeArray();
    if (_rows)
    {
        for (CObject* row : _rows->Children())
        {
            if (row->ActiveSelf() && row->GetComponent<CButton>())
            {
                if (auto* label = row->GetComponentInChildren<CUiText>())
                {
                    rows.PushBack(CJson(label->Text()));
                }
            }
        }
    }
    state.Set("rows", rows);
    CJson picked = CJson::MakeArray();
    for (const auto& text : _picked)
    {
        picked.PushBack(CJson(text));
    }
    state.Set("picked", picked);
    return state;
}

} // namespace MorvikShowcase
