#include "platform/render/renderers/ParticleSystem.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform
{

REGISTER_COMPONENT(CParticleSystem);

namespace ParticleDetail
{

constexpr float Gravity = 9.81f;

/// The corners of each kind's solid, for a particle of size 1; its triangles follow.
struct SParticleSolid
{
    std::vector<vec3> Corners;
    std::vector<std::uint32_t> Triangles;
};

const SParticleSolid& SolidOf(EParticleKind kind)
{
    static const SParticleSolid puff{{{0, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}, {0, -0.5f, 0}},
                                     {0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4, 5, 1, 2, 5, 2, 3, 5, 3, 4, 5, 4, 1}};
    static const SParticleSolid shard{{{0, 0.55f, 0}, {0.45f, -0.25f, 0.2f}, {-0.4f, -0.25f, 0.3f}, {0, -0.2f, -0.45f}},
                                      {0, 2, 1, 0, 3, 2, 0, 1, 3, 1, 2, 3}};
    // A bar along +z, square in section; the spark's velocity turns it.
    static const SParticleSolid spark{
        {{-0.5f, -0.5f, -0.5f},
         {0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, -0.5f},
         {-0.5f, 0.5f, -0.5f},
         {-0.5f, -0.5f, 0.5f},
         {0.5f, -0.5f, 0.5f},
         {0.5f, 0.5f, 0.5f},
         {-0.5f, 0.5f, 0.5f}},
        {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5}};
    // Three blades crossing at the centre, pointed at both ends, seen from either side.
    static const SParticleSolid flash = []
    {
        SParticleSolid solid;
        for (int blade = 0; blade < 3; ++blade)
        {
            float a = glm::radians(60.0f * static_cast<float>(blade));
            vec3 across(std::cos(a) * 0.18f, std::sin(a) * 0.18f, 0);
            auto base = static_cast<std::uint32_t>(solid.Corners.size());
            solid.Corners.insert(solid.Corners.end(), {vec3(0, 0, -0.15f), across, vec3(0, 0, 0.85f), -across});
            solid.Triangles.insert(solid.Triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1,
                                                           base, base + 3, base + 2});
        }
        return solid;
    }();
    switch (kind)
    {
    case EParticleKind::Shard:
        return shard;
    case EParticleKind::Spark:
        return spark;
    case EParticleKind::Flash:
        return flash;
    case EParticleKind::Puff:
        break;
    }
    return puff;
}

vec3 RandomDirection(CRandomSource& random)
{
    // Rejection keeps the directions even over the sphere.
    for (int tries = 0; tries < 16; ++tries)
    {
        vec3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        float length = glm::length(v);
        if (length > 0.001f && length <= 1.0f)
        {
            return v / length;
        }
    }
    return vec3(0, 1, 0);
}

/// A sprite's corners about its middle, and where each reads the texture.
constexpr std::array<vec2, 4> SpriteCorners = {vec2(-0.5f, -0.5f), vec2(0.5f, -0.5f), vec2(0.5f, 0.5f), vec2(-0.5f, 0.5f)};
constexpr std::array<std::uint32_t, 6> SpriteTriangles = {0, 1, 2, 0, 2, 3};

CImage SoftRoundImage()
{
    constexpr int Size = 64;
    CImage image(Size, Size);
    for (int y = 0; y < Size; ++y)
    {
        for (int x = 0; x < Size; ++x)
        {
            const vec2 at((static_cast<float>(x) + 0.5f) / Size * 2 - 1, (static_cast<float>(y) + 0.5f) / Size * 2 - 1);
            const float distance = glm::length(at);
            // Dense in the middle and fading to nothing at the rim, so that overlapping puffs read as one cloud.
            const float alpha = 1 - glm::smoothstep(0.15f, 1.0f, distance);
            // A little lighter on top (the first rows), as a cloud lit from above.
            const float light = 1 - 0.18f * (static_cast<float>(y) / Size);
            const auto channel = static_cast<std::uint8_t>(std::lround(255 * light));
            image.Set(x, y, u8vec4(channel, channel, channel, static_cast<std::uint8_t>(std::lround(255 * alpha * alpha))));
        }
    }
    return image;
}

/// One round lobe of a billow: its middle and radius, in the sprite's square from -1 to 1 (y down).
struct SBillowLobe
{
    vec2 Centre;
    float Radius;
};

/// A cloud of lobes round a larger middle one, uneven so that no two turns of a spinning puff look alike.
constexpr std::array<SBillowLobe, 9> BillowLobes = {{
    {{0.0f, 0.05f}, 0.52f},
    {{-0.42f, 0.18f}, 0.36f},
    {{0.4f, 0.22f}, 0.38f},
    {{-0.22f, -0.36f}, 0.36f},
    {{0.24f, -0.32f}, 0.4f},
    {{-0.55f, -0.12f}, 0.28f},
    {{0.58f, -0.06f}, 0.3f},
    {{0.05f, 0.5f}, 0.34f},
    {{0.02f, -0.6f}, 0.26f},
}};

CImage BillowImage()
{
    constexpr int Size = 128;
    // The light comes from above and a little from the viewer's left, as the sky lights a cloud.
    const vec3 light = glm::normalize(vec3(-0.35f, 0.8f, 0.5f));
    CImage image(Size, Size);
    for (int y = 0; y < Size; ++y)
    {
        for (int x = 0; x < Size; ++x)
        {
            const vec2 at((static_cast<float>(x) + 0.5f) / Size * 2 - 1, (static_cast<float>(y) + 0.5f) / Size * 2 - 1);
            // The lobe the point lies deepest in gives the cloud's surface there: its height over the sprite, as on a
            // ball, shades it.
            float depth = 0;
            vec3 normal(0, 0, 1);
            for (const SBillowLobe& lobe : BillowLobes)
            {
                const vec2 offset = (at - lobe.Centre) / lobe.Radius;
                const float inside = 1 - glm::dot(offset, offset);
                if (inside > 0 && inside * lobe.Radius > depth)
                {
                    depth = inside * lobe.Radius;
                    normal = glm::normalize(vec3(offset.x, -offset.y, std::sqrt(inside)));
                }
            }
            // Soft at the rim of the union, denser inside; a faint grain breaks up the flat middle.
            const float grain = 0.5f + 0.5f * std::sin(at.x * 23.0f + std::sin(at.y * 17.0f) * 2.0f) * std::sin(at.y * 19.0f - at.x * 7.0f);
            const float alpha = glm::smoothstep(0.0f, 0.16f, depth) * (0.82f + 0.18f * grain);
            const float shade = 0.62f + 0.38f * std::max(0.0f, glm::dot(normal, light));
            const auto channel = static_cast<std::uint8_t>(std::lround(255 * std::clamp(shade, 0.0f, 1.0f)));
            image.Set(x, y, u8vec4(channel, channel, channel, static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha, 0.0f, 1.0f)))));
        }
    }
    return image;
}

} // namespace ParticleDetail

using namespace ParticleDetail;

const std::shared_ptr<CTexture>& CParticleSystem::SoftRoundTexture()
{
    static const std::shared_ptr<CTexture> texture =
        CTexture::FromImage(SoftRoundImage(), STextureOptions{.Linear = true, .Mipmaps = true});
    return texture;
}

const std::shared_ptr<CTexture>& CParticleSystem::BillowTexture()
{
    static const std::shared_ptr<CTexture> texture = CTexture::FromImage(BillowImage(), STextureOptions{.Linear = true, .Mipmaps = true});
    return texture;
}

CImage CParticleSystem::PuffImage(EPuffLook look)
{
    return look == EPuffLook::Billow ? BillowImage() : SoftRoundImage();
}

bool CParticleSystem::IsBillboarded() const
{
    return _kind == EParticleKind::Puff && _shapeScale == vec3(1);
}

bool CParticleSystem::IsLaidFlat() const
{
    const vec3 scale = glm::abs(_shapeScale);
    const float largest = std::max({scale.x, scale.y, scale.z});
    return _kind == EParticleKind::Puff && std::min({scale.x, scale.y, scale.z}) <= FlatShare * largest;
}

CParticleSystem::CParticleSystem()
{
    SetCastShadows(false);
    SetReceiveShadows(false);
}

void CParticleSystem::Awake()
{
    // A fixed seed takes nothing from the game's random numbers, so an effect that always stands in a level can be
    // added without changing how its missions play.
    _random.Reseed(_seed != 0 ? static_cast<std::uint64_t>(_seed) : CRandomSource::Global().NextUInt64());
    auto material = std::make_shared<CMaterial>();
    material->Name = "Particles";
    material->Lighting = _lit ? ELighting::Lit : ELighting::Unlit;
    material->FlatShading = true;
    // A sprite's corners are clear, so it is always blended.
    material->Transparent = _colorStart.a < 1.0f || _colorEnd.a < 1.0f || IsBillboarded() || IsLaidFlat();
    material->DoubleSided = _kind == EParticleKind::Flash || IsBillboarded() || IsLaidFlat();
    SetMaterial(std::move(material));
    _particles.reserve(static_cast<std::size_t>(std::max(_maxParticles, 0)));
}

void CParticleSystem::OnEnable()
{
    CMeshRenderer::OnEnable();
    if (IsBillboarded() || IsLaidFlat())
    {
        _cameraRegistration = std::make_unique<CCameraRegistration>();
        CCamera::BeforeRender().Connect(*_cameraRegistration, [this](CCamera& camera) { FaceCamera(camera); });
    }
    if (_playOnAwake)
    {
        // A pooled effect taken again starts afresh, not with what was flying when it was put away.
        Clear();
        Play();
        // A standing effect (a far fire's smoke) is already in full flow when its level is first seen.
        for (float warmed = 0; warmed < _prewarm; warmed += PrewarmStep)
        {
            Simulate(PrewarmStep);
        }
    }
}

void CParticleSystem::OnDisable()
{
    _cameraRegistration.reset();
    CMeshRenderer::OnDisable();
}

void CParticleSystem::FaceCamera(const CCamera& camera)
{
    if (!camera.DrawsLayer(Object().Layer()))
    {
        return;
    }
    // The texture needs the drawing context, which a renderer brings.
    if (!Material()->BaseTexture && CRenderer::TryCurrent())
    {
        Material()->BaseTexture = _look == EPuffLook::Billow ? BillowTexture() : SoftRoundTexture();
    }
    const quat facing = camera.Object().Transform().Rotation();
    if (IsBillboarded() && std::abs(glm::dot(facing, _facing)) < 0.99999f)
    {
        _facing = facing;
        RebuildMesh();
    }
}

void CParticleSystem::Play()
{
    _time = 0;
    _emitCarry = 0;
    _nextBurst = 0;
    _emitting = true;
    _wasAlive = true;
    // Bursts at the very start come out with the first frame, wherever the effect was placed by then.
}

void CParticleSystem::Stop(bool clear)
{
    _emitting = false;
    if (clear)
    {
        Clear();
    }
}

void CParticleSystem::Clear()
{
    _particles.clear();
    _meshStale = true;
}

void CParticleSystem::Emit(int count)
{
    Spawn(count);
}

void CParticleSystem::Spawn(int count)
{
    const mat4 world = Object().Transform().LocalToWorld();
    const glm::mat3 turn = glm::mat3_cast(Object().Transform().Rotation());
    const vec3 scale = Object().Transform().LossyScale();
    const float sizeScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i)
    {
        vec3 direction(0, 1, 0);
        vec3 offset(0);
        switch (_shape)
        {
        case EParticleShape::Point:
            direction = RandomDirection(_random);
            break;
        case EParticleShape::Sphere:
            direction = RandomDirection(_random);
            offset = direction * _radius * _random.Range(0.0f, 1.0f);
            break;
        case EParticleShape::Hemisphere:
            direction = RandomDirection(_random);
            direction.y = std::abs(direction.y);
            offset = direction * _radius * _random.Range(0.0f, 1.0f);
            break;
        case EParticleShape::Cone:
        {
            // An even spread over the cone's cap about +y.
            float cosMax = std::cos(glm::radians(std::clamp(_angle, 0.0f, 180.0f)));
            float y = _random.Range(cosMax, 1.0f);
            float around = _random.Range(0.0f, glm::two_pi<float>());
            float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
            direction = vec3(std::cos(around) * ring, y, std::sin(around) * ring);
            float r = _radius * std::sqrt(_random.Range(0.0f, 1.0f));
            offset = vec3(std::cos(around) * r, 0, std::sin(around) * r);
            break;
        }
        }
        SParticle particle;
        particle.Position = vec3(world * vec4(offset, 1));
        particle.Velocity = turn * direction * _random.Range(_speed.x, _speed.y) * sizeScale;
        particle.SpinAxis = RandomDirection(_random);
        particle.Angle = _random.Range(0.0f, 360.0f);
        particle.Spin = _random.Range(-_spin, _spin);
        particle.Lifetime = std::max(0.01f, _random.Range(_lifetime.x, _lifetime.y));
        particle.Size = _random.Range(_size.x, _size.y) * sizeScale;
        particle.Shade = 1.0f - _random.Range(0.0f, std::clamp(_shadeVariation, 0.0f, 1.0f));
        _particles.push_back(particle);
    }
}

void CParticleSystem::SetBurstCount(int count)
{
    if (_bursts.empty())
    {
        _bursts.push_back(SParticleBurst{0, count});
        return;
    }
    _bursts.front()._count = count;
}

void CParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0)
    {
        return;
    }
    if (_emitting)
    {
        float before = _time;
        _time += seconds;
        while (_nextBurst < _bursts.size() && _bursts[_nextBurst]._time <= _time)
        {
            Spawn(_bursts[_nextBurst]._count);
            ++_nextBurst;
        }
        float span = _looping ? seconds : std::min(_time, _duration) - std::min(before, _duration);
        _emitCarry += std::max(0.0f, span) * _rate;
        // A hair of slack, so that a rate times a whole number of frames is not one short by rounding.
        int whole = static_cast<int>(_emitCarry + 1e-4f);
        _emitCarry -= static_cast<float>(whole);
        Spawn(whole);
        if (_time >= _duration)
        {
            if (_looping && _duration > 0)
            {
                _time = std::fmod(_time, _duration);
                _nextBurst = 0;
            }
            else
            {
                _emitting = false;
            }
        }
    }
    const vec3 pull = vec3(0, -Gravity * _gravity, 0) + _wind;
    const float keep = std::max(0.0f, 1.0f - _drag * seconds);
    const bool collides = _collisionMask != 0 && _onCollision && CPhysicsWorld::HasCurrent();
    for (auto& particle : _particles)
    {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + pull * seconds) * keep;
        vec3 step = particle.Velocity * seconds;
        float length = glm::length(step);
        if (collides && length > 1e-5f)
        {
            if (auto hit = CPhysicsWorld::Current().Raycast(particle.Position, step / length, length, _collisionMask))
            {
                particle.Position = hit->Point;
                // A particle that landed is done; the owner hears where.
                particle.Age = particle.Lifetime;
                _onCollision(hit->Point, hit->Normal);
                continue;
            }
        }
        particle.Position += step;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const SParticle& particle) { return particle.Age >= particle.Lifetime; });
    _meshStale = true;
    if (_wasAlive && !IsAlive())
    {
        _wasAlive = false;
        _stopped();
        if (_onStopped)
        {
            _onStopped();
        }
    }
}

void CParticleSystem::Update()
{
    Simulate(CScheduler::HasCurrent() ? CScheduler::Current().DeltaTime() : 0.0f);
}

void CParticleSystem::RefreshMesh() const
{
    if (_meshStale)
    {
        // Reading the mesh is what makes it: the component itself is never const.
        const_cast<CParticleSystem*>(this)->RebuildMesh();
    }
}

void CParticleSystem::RebuildMesh()
{
    _meshStale = false;
    if (_particles.empty())
    {
        SetMesh(nullptr);
        _bounds = SBounds(Object().Transform().Position(), vec3(0));
        return;
    }
    const mat4 toLocal = glm::inverse(Object().Transform().LocalToWorld());
    if (IsBillboarded())
    {
        RebuildSprites(toLocal, _facing * vec3(1, 0, 0), _facing * vec3(0, 1, 0));
        return;
    }
    if (IsLaidFlat())
    {
        // The sprite lies across the emitter's two long axes, stretched as they are.
        const glm::mat3 emitter = glm::mat3_cast(Object().Transform().Rotation());
        const vec3 scale = glm::abs(_shapeScale);
        const int thin = scale.x <= scale.y && scale.x <= scale.z ? 0 : (scale.y <= scale.z ? 1 : 2);
        const int first = thin == 0 ? 1 : 0;
        const int second = thin == 2 ? 1 : 2;
        RebuildSprites(toLocal, emitter[first] * scale[first], emitter[second] * scale[second]);
        return;
    }
    const SParticleSolid& solid = SolidOf(_kind);
    const glm::mat3 emitter = glm::mat3_cast(Object().Transform().Rotation());
    SMeshData data;
    std::size_t corners = solid.Corners.size() * _particles.size();
    data.Positions.reserve(corners);
    data.Colors.reserve(corners);
    data.Indices.reserve(solid.Triangles.size() * _particles.size());
    _bounds = SBounds(_particles.front().Position, vec3(0));
    for (const auto& particle : _particles)
    {
        float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
        float size = particle.Size * (1.0f + (_sizeEnd - 1.0f) * t);
        vec4 color = glm::mix(_colorStart, _colorEnd, t);
        color = vec4(vec3(color) * particle.Shade, color.a);
        glm::mat3 shape;
        if (_kind == EParticleKind::Spark || _kind == EParticleKind::Flash)
        {
            // Sparks lie along their flight, flashes along the emitter's aim; both turn about that line.
            vec3 along = _kind == EParticleKind::Spark && glm::length(particle.Velocity) > 1e-4f
                             ? glm::normalize(particle.Velocity)
                             : glm::normalize(glm::mat3_cast(Object().Transform().Rotation()) * vec3(0, 1, 0));
            quat aim = glm::rotation(vec3(0, 0, 1), along) * glm::angleAxis(glm::radians(particle.Angle), vec3(0, 0, 1));
            float length = _kind == EParticleKind::Spark ? std::max(size, glm::length(particle.Velocity) * _stretch) : size;
            shape =
                glm::mat3_cast(aim) * glm::mat3(glm::scale(mat4(1), vec3(size * (_kind == EParticleKind::Spark ? 0.25f : 1.0f),
                                                                         size * (_kind == EParticleKind::Spark ? 0.25f : 1.0f), length)));
        }
        else
        {
            shape = glm::mat3_cast(glm::angleAxis(glm::radians(particle.Angle), particle.SpinAxis)) * size;
        }
        if (_shapeScale != vec3(1))
        {
            shape = emitter * glm::mat3(glm::scale(mat4(1), _shapeScale)) * glm::transpose(emitter) * shape;
        }
        auto base = static_cast<std::uint32_t>(data.Positions.size());
        for (vec3 corner : solid.Corners)
        {
            vec3 worldCorner = particle.Position + shape * corner;
            _bounds.Encapsulate(worldCorner);
            data.Positions.push_back(vec3(toLocal * vec4(worldCorner, 1)));
            data.Colors.push_back(color);
        }
        for (std::uint32_t index : solid.Triangles)
        {
            data.Indices.push_back(base + index);
        }
    }
    SetMesh(std::make_shared<CMesh>(std::move(data), "Particles"));
}

void CParticleSystem::RebuildSprites(const mat4& toLocal, vec3 right, vec3 up)
{
    SMeshData data;
    const std::size_t corners = SpriteCorners.size() * _particles.size();
    data.Positions.reserve(corners);
    data.Colors.reserve(corners);
    data.Uvs.reserve(corners);
    data.Indices.reserve(SpriteTriangles.size() * _particles.size());
    _bounds = SBounds(_particles.front().Position, vec3(0));
    for (const auto& particle : _particles)
    {
        const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
        const float size = particle.Size * (1.0f + (_sizeEnd - 1.0f) * t);
        vec4 color = glm::mix(_colorStart, _colorEnd, t);
        color = vec4(vec3(color) * particle.Shade, color.a);
        // The spin turns the sprite in the view's plane.
        const float angle = glm::radians(particle.Angle);
        const vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * size;
        const vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * size;
        const auto base = static_cast<std::uint32_t>(data.Positions.size());
        for (vec2 corner : SpriteCorners)
        {
            const vec3 worldCorner = particle.Position + across * corner.x + along * corner.y;
            _bounds.Encapsulate(worldCorner);
            data.Positions.push_back(vec3(toLocal * vec4(worldCorner, 1)));
            data.Colors.push_back(color);
            data.Uvs.push_back(corner + vec2(0.5f));
        }
        for (std::uint32_t index : SpriteTriangles)
        {
            data.Indices.push_back(base + index);
        }
    }
    SetMesh(std::make_shared<CMesh>(std::move(data), "Particles"));
}

SBounds CParticleSystem::WorldBounds() const
{
    RefreshMesh();
    return _bounds;
}

} // namespace Platform
