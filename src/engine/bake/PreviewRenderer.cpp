#include "engine/bake/PreviewRenderer.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/content/Fields.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "engine/bake/BakeSteps.h"
#include "engine/bake/ContentBaker.h"
#include "engine/meshkit/LightBaker.h"
#include "engine/modelkit/ContentFiles.h"
#include "engine/modelkit/ModelBuilder.h"
#include "engine/modelkit/Palette.h"
#include "engine/translation/TranslationData.h"
#include "engine/translation/UiLocalizedText.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace OrvaneEngine
{

using namespace Platform;

namespace
{

std::string NameBelowContent(const SPreviewSettings& settings, const std::string& given)
{
    std::filesystem::path path(given);
    std::error_code error;
    auto relative = std::filesystem::relative(std::filesystem::absolute(path), std::filesystem::absolute(settings.Content), error);
    if (!error && !relative.empty() && *relative.begin() != "..")
    {
        return relative.generic_string();
    }
    if (given.starts_with("content/"))
    {
        return given.substr(8);
    }
    return given;
}

/// The shaders the renderer reads from the output folder, copied when they changed.
void EnsureShaders(const SPreviewSettings& settings)
{
    SBakeSettings bake{settings.Content, settings.Out};
    for (const auto& entry : std::filesystem::directory_iterator(settings.Content / "shaders"))
    {
        std::string name = "shaders/" + entry.path().filename().string();
        std::filesystem::path out = settings.Out / name;
        if (!std::filesystem::exists(out) || std::filesystem::file_size(out) != entry.file_size() ||
            std::filesystem::last_write_time(out) < entry.last_write_time())
        {
            CopySource(bake, name);
        }
    }
}

std::shared_ptr<CMesh> GroundDisc(float radius, vec4 color)
{
    SMeshData data;
    int sides = 48;
    data.Positions.push_back(vec3(0, 0, 0));
    data.Colors.push_back(color);
    data.Normals.push_back(vec3(0, 1, 0));
    for (int i = 0; i <= sides; ++i)
    {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        data.Positions.push_back(vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius));
        data.Normals.push_back(vec3(0, 1, 0));
        data.Colors.push_back(color * vec4(0.9f, 0.9f, 0.9f, 1));
    }
    for (int i = 1; i <= sides; ++i)
    {
        // Counter-clockwise seen from above, in the left-handed world: centre, next, this.
        data.Indices.insert(data.Indices.end(), {0u, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
    }
    return std::make_shared<CMesh>(std::move(data), "Ground");
}

struct SBox
{
    vec3 Min{std::numeric_limits<float>::max()};
    vec3 Max{std::numeric_limits<float>::lowest()};
    bool IsEmpty() const { return Min.x > Max.x; }
    vec3 Center() const { return (Min + Max) * 0.5f; }
    float Radius() const { return glm::length(Max - Min) * 0.5f; }
};

void CollectBounds(const CObject& object, SBox& bounds)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        const auto* renderer = dynamic_cast<const CMeshRenderer*>(&object.ComponentAt(i));
        if (renderer && renderer->Mesh())
        {
            SBounds b = renderer->WorldBounds();
            bounds.Min = glm::min(bounds.Min, b.Min());
            bounds.Max = glm::max(bounds.Max, b.Max());
        }
    }
    for (const CObject* child : object.Children())
    {
        CollectBounds(*child, bounds);
    }
}

/// Every component of a kind in a tree, the root first.
template <class T>
void CollectComponents(CObject& object, std::vector<T*>& found)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        if (auto* component = dynamic_cast<T*>(&object.ComponentAt(i)))
        {
            found.push_back(component);
        }
    }
    for (CObject* child : object.Children())
    {
        CollectComponents(*child, found);
    }
}

CObject* FindDescendant(CObject& object, std::string_view name)
{
    if (object.Name() == name)
    {
        return &object;
    }
    for (CObject* child : object.Children())
    {
        if (CObject* found = FindDescendant(*child, name))
        {
            return found;
        }
    }
    return nullptr;
}

float PreviewNumber(const CJson& preview, std::string_view key, float fallback)
{
    return preview.IsObject() ? static_cast<float>(preview.GetNumber(key, fallback)) : fallback;
}

vec3 ReadTriple(const CJson& value, std::string_view what)
{
    if (!value.IsArray() || value.Size() != 3)
    {
        throw CContentError("the preview's " + std::string(what) + " must be three numbers");
    }
    return {value.At(0).AsFloat(), value.At(1).AsFloat(), value.At(2).AsFloat()};
}

/// Poses bones for the picture, parents first: a list is a local rotation (Euler degrees); {point: [x, y, z]}
/// turns the bone so that it points that way in the model's space; {world: [x, y, z]} gives its rotation there.
void ApplyPose(CObject& root, const CJson& preview)
{
    const CJson* pose = preview.IsObject() ? preview.Find("pose") : nullptr;
    if (!pose)
    {
        return;
    }
    quat modelRotation = root.Transform().Rotation();
    for (const auto& [bone, value] : pose->AsObject())
    {
        if (bone == "__line")
        {
            continue;
        }
        CObject* target = FindDescendant(root, bone);
        if (!target)
        {
            throw CContentError("the preview poses \"" + bone + "\", which the model lacks");
        }
        if (value.IsArray())
        {
            target->Transform().SetLocalEulerAngles(ReadTriple(value, bone));
            continue;
        }
        quat parentWorld = target->Parent() ? glm::inverse(modelRotation) * target->Parent()->Transform().Rotation() : quat(1, 0, 0, 0);
        quat world(1, 0, 0, 0);
        if (const CJson* point = value.Find("point"))
        {
            if (target->Children().empty())
            {
                throw CContentError("the preview points \"" + bone + "\", which has no child bone to point with");
            }
            // Bones rest unrotated, so the way to the child at rest is the child's local position.
            vec3 rest = glm::normalize(target->Children().front()->Transform().LocalPosition());
            world = glm::rotation(rest, glm::normalize(ReadTriple(*point, bone)));
        }
        else if (const CJson* euler = value.Find("world"))
        {
            world = EulerToQuat(ReadTriple(*euler, bone));
        }
        target->Transform().SetLocalRotation(glm::inverse(parentWorld) * world);
    }
}

void ApplyClip(CObject& root, const CAnimationClip& clip, float time)
{
    for (const auto& track : clip.Tracks())
    {
        CObject* target = track.Path.empty() || track.Path == "." ? &root : root.FindPath(track.Path);
        if (!target)
        {
            // Clips name nodes below the model's root node, which sits under the object named after the file.
            for (CObject* child : root.Children())
            {
                if ((target = child->FindPath(track.Path)))
                {
                    break;
                }
            }
        }
        if (!target)
        {
            throw CContentError("the clip moves \"" + track.Path + "\", which the model lacks");
        }
        switch (track.Property)
        {
        case ETrackProperty::Position:
            // As the animator does: a position track holds the node's local position itself.
            target->Transform().SetLocalPosition(clip.SampleVector(track, time));
            break;
        case ETrackProperty::Rotation:
            target->Transform().SetLocalRotation(clip.SampleRotation(track, time));
            break;
        case ETrackProperty::Scale:
            target->Transform().SetLocalScale(clip.SampleVector(track, time));
            break;
        case ETrackProperty::Float:
            break;
        }
    }
}

struct SLoaded
{
    CObject* Root = nullptr;
    CJson Preview;
    CPalette Palette;
    bool HasPalette = false;
};

/// Bakes a model source afresh into the output folder and puts it in the scene.
SLoaded LoadModel(const SPreviewSettings& settings, const std::string& name, CScene& scene)
{
    CContentFiles files(settings.Content);
    SBuiltModel model = BuildModel(files, name);
    std::string out = name.substr(0, name.rfind('.')) + ".gltf";
    model.Gltf.Write(settings.Out / out);
    LogInfo("{}: {} triangles", name, model.Gltf.TriangleCount());
    SLoaded loaded;
    loaded.Preview = model.Preview;
    auto gltf = CModel::Load(settings.Out / out, out);
    loaded.Root = &gltf->Instantiate(scene);
    CJson source = LoadYamlFile((settings.Content / name).string());
    if (const CJson* palette = source.Find("palette"))
    {
        std::vector<std::string> names;
        if (palette->IsString())
        {
            names.push_back(palette->AsString());
        }
        else
        {
            for (const CJson& item : palette->AsArray())
            {
                names.push_back(item.AsString());
            }
        }
        for (const auto& paletteName : names)
        {
            loaded.Palette.Load(files, paletteName, "content/" + name);
        }
        loaded.HasPalette = true;
    }
    // The model file is kept alive by its meshes; the model object itself may go.
    return loaded;
}

/// A UI tree (a rectangle at its root) that is not a screen of its own: no canvas scaler sizes it to the screen.
bool IsLayoutWithoutScaler(const CJson& tree)
{
    const CJson* components = tree.Find("components");
    if (!components || !components->IsArray())
    {
        return false;
    }
    bool isRect = false;
    for (const auto& component : components->AsArray())
    {
        const std::string type = component.GetString("type", "");
        if (type == "CCanvasScaler")
        {
            return false;
        }
        isRect = isRect || type == "CRectTransform";
    }
    return isRect;
}

/// Localised texts read as the English file has them, since nothing here runs the translation service.
void ShowEnglishTexts(const SPreviewSettings& settings, CObject& root)
{
    std::vector<CUiLocalizedText*> texts;
    CollectComponents(root, texts);
    const std::filesystem::path file = settings.Content / "texts" / "en.txt";
    if (texts.empty() || !std::filesystem::exists(file))
    {
        return;
    }
    CTranslationData english;
    english.Parse(Platform::ReadFile(file).value_or(std::string()), true);
    for (CUiLocalizedText* localized : texts)
    {
        auto* text = localized->Object().GetComponent<CUiText>();
        if (auto value = english.GetText(localized->Key()); text && value)
        {
            text->SetText(localized->IsCapitalized() ? ToUpper(*value) : *value);
        }
    }
}

/// A root canvas over the whole screen, scaled as the game's are.
CObject& ScreenCanvas(CScene& scene)
{
    CObject& canvas = scene.CreateObject("PreviewCanvas");
    CRectTransform::Of(canvas);
    canvas.AddComponent<CCanvas>();
    canvas.AddComponent<CCanvasScaler>();
    return canvas;
}

/// The offscreen window pictures are drawn in. Mesa's software driver leaves a little behind each time a context
/// is torn down, so a process keeps its windows until it exits; a new size makes a new one, current from then on.
CWindow& PreviewWindow(int width, int height)
{
    static auto* windows = new std::vector<std::unique_ptr<CWindow>>();
    if (windows->empty() || windows->back()->PixelWidth() != width || windows->back()->PixelHeight() != height)
    {
        windows->push_back(std::make_unique<CWindow>(
            SWindowSettings{.Title = "morvik-bake", .Headless = true, .Width = width, .Height = height, .VSync = false}));
    }
    return *windows->back();
}

} // namespace

void RenderPreview(const SPreviewSettings& settings)
{
    std::string name = NameBelowContent(settings, settings.Source);
    if (!std::filesystem::is_regular_file(settings.Content / name))
    {
        throw CContentError("there is no content/" + name);
    }
    EnsureShaders(settings);
    CWindow& window = PreviewWindow(settings.Width, settings.Height);
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    std::string quality = settings.Quality;
    auto level = quality == "high" ? EGraphicsQuality::High : quality == "medium" ? EGraphicsQuality::Medium : EGraphicsQuality::Low;
    CGraphicsQuality graphics(level);
    SGraphicsSettings tuned = graphics.Settings();
    tuned.RenderScale = static_cast<float>(settings.Width) / 1080.0f;
    graphics.SetSettings(tuned);
    CRenderer renderer(window, loop, graphics, SRendererSettings{settings.Out});
    CInputSystem input(loop, &window);
    CUiSystem ui(loop, input, window, renderer);
    CScene& scene = scenes.Create("Preview");
    scenes.SetActiveScene(scene);

    SLoaded loaded;
    CAnimationLibrary library((settings.Content / "animation").string());
    std::vector<CAnimator*> animators;
    if (name.starts_with("models/"))
    {
        loaded = LoadModel(settings, name, scene);
        ApplyPose(*loaded.Root, loaded.Preview);
    }
    else if (name.starts_with("animation/"))
    {
        if (settings.Model.empty())
        {
            throw CContentError("a clip is drawn on a model: add --model models/...yaml");
        }
        loaded = LoadModel(settings, NameBelowContent(settings, settings.Model), scene);
        CJson source = LoadYamlFile((settings.Content / name).string());
        auto clip = CAnimationClip::FromJson(source, "content/" + name);
        ApplyClip(*loaded.Root, *clip, settings.Time);
    }
    else if (name.ends_with(".yaml"))
    {
        // A layout or scene: its models and sprites come from the last bake.
        ui.Sprites().LoadBakedFolder(settings.Out / "atlases");
        // Included trees are read once a thread, as a process draws many pictures from one content folder.
        thread_local CIncludedTrees includes(settings.Content);
        CTemplateLoader loader(includes.Source());
        CJson source = LoadYamlFile((settings.Content / name).string());
        // A part of a screen (a dialog's content, a tab's page, a card) is laid out in the screen that shows it: here
        // it gets a screen canvas of its own, so that all of it is drawn as the game lays it out.
        CObject* canvas = IsLayoutWithoutScaler(source) ? &ScreenCanvas(scene) : nullptr;
        loaded.Root = &loader.Instantiate(source, scene, canvas, "content/" + name);
        ShowEnglishTexts(settings, *loaded.Root);
        // A character or a rifle poses itself: its animator plays its graph from the sources, --time seconds in.
        CollectComponents(*loaded.Root, animators);
        for (CAnimator* animator : animators)
        {
            animator->Inject(&library);
        }
    }
    else
    {
        throw CContentError("content/" + name + ": only models, clips and layouts can be drawn");
    }

    SBakeLight light = loaded.HasPalette ? loaded.Palette.Light() : SBakeLight{};
    SBox bounds;
    scene.RunStarts();
    for (CAnimator* animator : animators)
    {
        for (const auto& parameter : settings.Parameters)
        {
            auto equals = parameter.find('=');
            if (equals == std::string::npos)
            {
                throw CContentError("--param takes Name=value, not " + parameter);
            }
            std::string key = parameter.substr(0, equals);
            std::string value = parameter.substr(equals + 1);
            if (value == "true" || value == "false")
            {
                animator->SetBool(key, value == "true");
            }
            else
            {
                animator->SetFloat(key, std::stof(value));
            }
        }
        if (!settings.State.empty())
        {
            animator->Play(settings.State);
        }
        animator->Advance(0);
        animator->Advance(settings.Time);
    }
    // A scene that brings its own sun, sky or camera (a level) is drawn with them.
    std::vector<CCamera*> ownCameras;
    std::vector<CLight*> ownLights;
    std::vector<CEnvironment*> ownAir;
    CollectComponents(*loaded.Root, ownCameras);
    CollectComponents(*loaded.Root, ownLights);
    CollectComponents(*loaded.Root, ownAir);
    // Effects are drawn --time seconds after they start.
    std::vector<CParticleSystem*> effects;
    CollectComponents(*loaded.Root, effects);
    for (float step = 0; step < settings.Time; step += 1.0f / 60.0f)
    {
        for (CParticleSystem* effect : effects)
        {
            effect->Simulate(std::min(1.0f / 60.0f, settings.Time - step));
        }
    }
    // The picture is of that moment: the frames drawn from here on move nothing on scaled time.
    scheduler.SetTimeScale(0);
    // Trees name their meshes by path; the first frame loads them, and only then do they have bounds.
    loop.RunFrame(0.0f);
    CollectBounds(*loaded.Root, bounds);
    bool isModel = name.starts_with("models/") || name.starts_with("animation/") || name.starts_with("templates/");
    if (bounds.IsEmpty() && isModel)
    {
        throw CContentError("content/" + name + ": there is nothing to draw");
    }
    if (bounds.IsEmpty())
    {
        // A screen of UI alone: a camera that clears to the slate behind the panels.
        bounds.Min = vec3(-1);
        bounds.Max = vec3(1);
    }
    vec3 centre = bounds.Center();
    float radius = std::max(bounds.Radius(), 0.05f);

    // The renderer takes display colours; the palettes' light is linear.
    auto display = [](vec3 linear) { return vec3(LinearToSrgb(linear.x), LinearToSrgb(linear.y), LinearToSrgb(linear.z)); };
    auto& sun = scene.CreateObject("Sun");
    sun.Transform().LookAt(sun.Transform().Position() + light.SunDirection);
    sun.SetActive(ownLights.empty());
    auto& sunLight = sun.AddComponent<CLight>();
    float strength = std::max({light.SunColor.x, light.SunColor.y, light.SunColor.z, 0.001f});
    sunLight.SetColor(display(light.SunColor / strength));
    sunLight.SetIntensity(strength);
    sunLight.SetAmbient(display(light.SkyColor));
    auto& airObject = scene.CreateObject("Air");
    airObject.SetActive(ownAir.empty());
    auto& air = airObject.AddComponent<CEnvironment>();
    vec3 sky = display(light.SkyColor / std::max({light.SkyColor.x, light.SkyColor.y, light.SkyColor.z, 0.001f}) * 0.75f);
    vec3 horizon = glm::mix(sky, vec3(1.0f, 0.95f, 0.88f), 0.5f);
    air.SetSky(horizon, sky * 0.85f, display(light.GroundColor));
    air.SetFogColor(horizon);
    air.SetFogDensity(0.0f);

    if (isModel)
    {
        auto& ground = scene.CreateObject("Ground");
        ground.Transform().SetPosition(vec3(centre.x, bounds.Min.y - 0.002f, centre.z));
        auto material = std::make_shared<CMaterial>();
        material->Lighting = ELighting::Lit;
        vec3 groundColor = display(glm::mix(light.GroundColor, vec3(0.5f), 0.3f));
        ground.AddComponent<CMeshRenderer>().SetMeshAsset(SMeshAsset{{}, GroundDisc(radius * 8.0f, vec4(groundColor, 1)), material});
        air.SetSky(horizon, sky * 0.85f, groundColor * 0.9f);
    }

    float yaw = settings.Yaw.value_or(PreviewNumber(loaded.Preview, "yaw", 30));
    float pitch = settings.Pitch.value_or(PreviewNumber(loaded.Preview, "pitch", 16));
    float fov = 30;
    float aspect = static_cast<float>(settings.Width) / static_cast<float>(settings.Height);
    quat look = EulerToQuat(vec3(pitch, -yaw, 0));
    vec3 forward = look * vec3(0, 0, 1);
    vec3 right = look * vec3(1, 0, 0);
    vec3 up = look * vec3(0, 1, 0);
    // Back far enough that every corner of the box fits the view both ways, with a margin.
    float tanV = std::tan(glm::radians(fov * 0.5f));
    float tanH = tanV * aspect;
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner)
    {
        vec3 p((corner & 1) ? bounds.Max.x : bounds.Min.x, (corner & 2) ? bounds.Max.y : bounds.Min.y,
               (corner & 4) ? bounds.Max.z : bounds.Min.z);
        vec3 d = p - centre;
        float x = glm::dot(d, right), y = glm::dot(d, up), z = glm::dot(d, forward);
        distance = std::max({distance, std::abs(x) * 1.1f / tanH - z, std::abs(y) * 1.1f / tanV - z});
    }
    distance *= PreviewNumber(loaded.Preview, "zoom", 1.0f);
    auto& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetActive(ownCameras.empty());
    cameraObject.Transform().SetPosition(centre - forward * distance);
    cameraObject.Transform().LookAt(centre);
    auto& camera = cameraObject.AddComponent<CCamera>();
    camera.SetFieldOfView(fov);
    camera.SetClipPlanes(std::max(0.01f, distance - radius * 3), distance + radius * 4);
    scene.RunStarts();
    // A few frames, so layouts settle and every system has had its phase.
    for (int frame = 0; frame < 3; ++frame)
    {
        loop.RunFrame(1.0f / 60.0f);
    }
    CImage image = renderer.ReadScreen();
    std::filesystem::create_directories(std::filesystem::absolute(settings.Png).parent_path());
    image.SavePng(settings.Png);
    LogInfo("drew {} into {} ({}x{}): {} draw calls, {} triangles", name, settings.Png.string(), image.Width(), image.Height(),
            renderer.LastFrameStats().DrawCalls, renderer.LastFrameStats().Triangles);
}

} // namespace OrvaneEngine
