#pragma once

#include "platform/core/RandomSource.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/renderers/MeshRenderer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

class CCamera;
class CImage;
class CTexture;

/// The look of one particle. Puff: a soft round sprite turned to the camera (smoke, dust, fire), lying in the
/// emitter's plane when a shape scale lays it flat (a pool, a splash), or a flat-shaded octahedron when a shape scale
/// only squashes it; Shard: a tetrahedron (splinters, chips, debris); Spark: a thin
/// bar stretched along its flight (sparks, blood drops, tracers); Flash: three crossed star blades (muzzle flashes).
enum class EParticleKind
{
    Puff,
    Shard,
    Spark,
    Flash,
};
ENUM_NAMES(EParticleKind, Puff, Shard, Spark, Flash)

/// Where particles start and which way they fly: from a point, inside a sphere in every direction, over the upper
/// half of one, or in a cone about the object's up axis (a hit's normal: place the effect with up along it).
enum class EParticleShape
{
    Point,
    Sphere,
    Hemisphere,
    Cone,
};
ENUM_NAMES(EParticleShape, Point, Sphere, Hemisphere, Cone)

/// The picture a puff shows. Soft: a round glow that fades to its rim (dust, fire, mist, glows). Billow: a
/// lumpy cloud of overlapping lobes, lit from above and shaded beneath, so that a column of them reads as smoke.
enum class EPuffLook
{
    Soft,
    Billow,
};
ENUM_NAMES(EPuffLook, Soft, Billow)

/// A number of particles let out at once, a time after the system starts.
struct SParticleBurst
{
    float _time = 0;
    int _count = 10;

    AUTHORED_FIELDS(SParticleBurst, _time, _count)
};

/// A particle effect: emits particles over its duration (a rate and bursts), moves them with speed, gravity and
/// drag, grows or shrinks and fades them over their life, and draws them all as one mesh on its object's layer.
/// Particles live in the world, so a moving emitter leaves a wake. It runs on scaled time: bullet time slows it and
/// a paused game holds it.
///
///     {"type": "CParticleSystem", "fields": {"kind": "Puff", "duration": 0.2, "looping": false, "bursts": [{"count": 12}],
///      "lifetime": [0.6, 1.2], "speed": [1, 3], "size": [0.1, 0.25], "sizeEnd": 2.5, "shape": "Cone", "angle": 30,
///      "colorStart": [0.7, 0.6, 0.45, 0.9], "colorEnd": [0.7, 0.6, 0.45, 0], "gravity": -0.1, "drag": 1.5}}
class CParticleSystem final : public CMeshRenderer
{
public:
    struct SParticle
    {
        vec3 Position{0};
        vec3 Velocity{0};
        vec3 SpinAxis{0, 1, 0};
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Lifetime = 1;
        float Size = 0.1f;
        float Shade = 1;
    };

    CParticleSystem();

    /// Starts emitting from the beginning of the duration; particles already flying go on.
    void Play();
    /// Stops emitting; what is flying lives out its life. With clear, it goes at once.
    void Stop(bool clear = false);
    void Clear();
    /// Emits a number of particles now.
    void Emit(int count);
    /// Moves the effect on by seconds of its own time (the frame loop calls it with the scaled frame time).
    void Simulate(float seconds);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or particles still flying.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }
    const std::vector<SParticle>& Particles() const { return _particles; }
    /// Raised once when the effect has stopped emitting and its last particle is gone.
    CSignal<>& Stopped() { return _stopped; }
    /// Runs, besides the signal, when the effect has stopped and its last particle is gone.
    void SetStoppedAction(std::function<void()> onStopped) { _onStopped = std::move(onStopped); }
    /// Where a particle met a collider, and the surface's normal there.
    using CCollisionAction = std::function<void(vec3 point, vec3 normal)>;
    /// Particles that meet a collider of the mask's layers end there and report it (blood that lands); mask 0
    /// turns it off.
    void SetCollisionAction(LayerMask layerMask, CCollisionAction onCollision)
    {
        _collisionMask = layerMask;
        _onCollision = std::move(onCollision);
    }

    /// The size range new particles take (a particle's size is drawn between the two).
    vec2 StartSize() const { return _size; }
    void SetStartSize(vec2 size) { _size = size; }
    vec4 StartColor() const { return _colorStart; }
    std::vector<SParticleBurst>& Bursts() { return _bursts; }
    /// Sets the count of the first burst, adding a burst at the start when there is none.
    void SetBurstCount(int count);
    float Duration() const { return _duration; }

    SBounds WorldBounds() const override;

    /// Whether its particles are soft round sprites turned to the camera: puffs of smoke, dust and fire that are
    /// not laid flat by a shape scale.
    bool IsBillboarded() const;
    /// Whether its particles are soft round sprites lying across the emitter's two long axes: puffs whose shape scale
    /// is all but nothing along the third (pools and splashes on a surface).
    bool IsLaidFlat() const;
    /// The white disc, soft at its edge, that billboarded particles show; made once, on the first draw.
    static const std::shared_ptr<CTexture>& SoftRoundTexture();
    /// The cloud of lobes that billow sprites show; made once, on the first draw.
    static const std::shared_ptr<CTexture>& BillowTexture();
    /// The picture of a puff look, as its texture is made from it.
    static CImage PuffImage(EPuffLook look);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RefreshMesh() const override;

private:
    /// Lets go of the drawing camera's signal with the component's disabling.
    class CCameraRegistration final : public CLifetimeOwner
    {
    };

    void Spawn(int count);
    void RebuildMesh();
    /// Soft round sprites spanned by two world directions (their lengths scale them).
    void RebuildSprites(const mat4& toLocal, vec3 right, vec3 up);

    /// A shape scale whose thinnest axis is at most this share of its longest lays a puff flat.
    static constexpr float FlatShare = 0.05f;
    void FaceCamera(const CCamera& camera);

    float _duration = 1;
    bool _looping = false;
    bool _playOnAwake = true;
    float _rate = 0;
    std::vector<SParticleBurst> _bursts;
    int _maxParticles = 200;
    vec2 _lifetime{0.5f, 1.0f};
    vec2 _speed{1, 2};
    vec2 _size{0.05f, 0.1f};
    /// The size at the end of a particle's life, as a share of its start size.
    float _sizeEnd = 1;
    vec4 _colorStart{1};
    vec4 _colorEnd{1, 1, 1, 0};
    /// Random darkening of each particle, 0 to 1, so a cloud is not one flat colour.
    float _shadeVariation = 0.15f;
    /// Multiplies the world's gravity (9.81 downwards); negative values rise, as smoke does.
    float _gravity = 0;
    /// A steady pull in the world, units a second squared: the breeze that bends a smoke column.
    vec3 _wind{0};
    /// The share of speed lost each second.
    float _drag = 0;
    EParticleKind _kind = EParticleKind::Puff;
    EParticleShape _shape = EParticleShape::Sphere;
    float _radius = 0;
    /// Half the cone's opening, degrees.
    float _angle = 25;
    /// Most degrees a second a particle turns.
    float _spin = 180;
    /// How far a spark stretches behind it, in seconds of its flight.
    float _stretch = 0.03f;
    /// Drawn with the sun and sky (smoke, debris) or as its colour (flashes, fire, sparks).
    bool _lit = true;
    /// Scales each particle's solid along the emitter's own axes: (1, 0.03, 1) lays puffs flat, as pools.
    vec3 _shapeScale{1, 1, 1};
    EPuffLook _look = EPuffLook::Soft;
    /// The seed of its own draws; 0 draws one from the engine's global generator when the effect wakes.
    int _seed = 0;
    /// Seconds of its flow run at once as it starts playing on its own, so that it shows already under way.
    float _prewarm = 0;
    static constexpr float PrewarmStep = 0.1f;

    CRandomSource _random{0};
    std::vector<SParticle> _particles;
    float _time = 0;
    float _emitCarry = 0;
    std::size_t _nextBurst = 0;
    bool _emitting = false;
    bool _wasAlive = false;
    CSignal<> _stopped;
    std::function<void()> _onStopped;
    LayerMask _collisionMask = 0;
    CCollisionAction _onCollision;
    SBounds _bounds;
    /// The particles moved since the mesh was made; it is made again when it is next read, so an effect that nobody
    /// draws (the game runs without drawing, or the effect is out of every view's list) builds nothing.
    bool _meshStale = false;
    /// The rotation of the camera that billboards face, from the last one that drew them.
    quat _facing{1, 0, 0, 0};
    std::unique_ptr<CCameraRegistration> _cameraRegistration;

    AUTHORED_FIELDS_EXTEND(CParticleSystem, CMeshRenderer, _duration, _looping, _playOnAwake, _rate, _bursts, _maxParticles, _lifetime,
                           _speed, _size, _sizeEnd, _colorStart, _colorEnd, _shadeVariation, _gravity, _drag, _kind, _shape, _radius,
                           _angle, _spin, _stretch, _lit, _shapeScale, _look, _wind, _seed, _prewarm)
};

} // namespace Platform
