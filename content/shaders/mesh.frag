#version 300 es
// Meshes: flat-faceted or smooth, lit by the sun and ambient (LIT), by baked vertex colours (BAKED) or not at all
// (UNLIT); with rim light (RIM), shadows and fog, for each pixel or, with VERTEX_FOG, as mesh.vert gave it.
precision highp float;
precision highp sampler2DShadow;

// A baked or unlit surface with neither rim light nor reflection never asks which way it faces: it spares every
// pixel the normal (for a flat one, two derivatives and a cross product).
#if !defined(BAKED) && !defined(UNLIT) || defined(RIM) || defined(PLANAR_REFLECTION)
#define FACING
#endif

layout(std140) uniform Frame
{
    mat4 u_viewProjection;
    mat4 u_shadowMatrix;
    vec4 u_cameraPosition;
    vec4 u_sunDirection;
    vec4 u_sunColor;
    vec4 u_ambient;
    vec4 u_fogColor;
    vec4 u_shadowParams;
};

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
#if defined(FOG) && defined(VERTEX_FOG)
in float v_fog;
#endif
#ifdef RECEIVE_SHADOWS
in vec4 v_shadow;
uniform sampler2DShadow u_shadowMap;
#endif

uniform vec4 u_color;
#if !defined(UNLIT) && !defined(BAKED)
// The ambient light at this object, from above and from below: from the level's light probes, or the scene's own.
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
#endif
#ifdef RIM
// rgb: rim colour times strength; a: power.
uniform vec4 u_rim;
#endif
#ifdef TEXTURED
uniform sampler2D u_texture;
#endif
#ifdef PLANAR_REFLECTION
// The mirrored view of the world above the surface, drawn this frame at the screen's shape.
uniform sampler2D u_planarReflection;
// x: strength; y, z: one over the viewport's size; w: time, for the ripples.
uniform vec4 u_reflection;
#endif

out vec4 o_color;

#ifdef RECEIVE_SHADOWS
float SunVisibility()
{
    vec3 coord = v_shadow.xyz / v_shadow.w;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0)
    {
        return 1.0;
    }
#ifdef SOFT_SHADOWS
    float texel = u_shadowParams.x;
    float sum = texture(u_shadowMap, coord + vec3(-texel, -texel, 0.0)) + texture(u_shadowMap, coord + vec3(texel, -texel, 0.0)) +
                texture(u_shadowMap, coord + vec3(-texel, texel, 0.0)) + texture(u_shadowMap, coord + vec3(texel, texel, 0.0));
    return sum * 0.25;
#else
    return texture(u_shadowMap, coord);
#endif
}
#endif

void main()
{
    vec4 albedo = v_color * u_color;
#ifdef TEXTURED
    albedo *= texture(u_texture, v_uv);
#endif
#ifdef FACING
    vec3 toCamera = u_cameraPosition.xyz - v_world;
    vec3 view = toCamera / max(length(toCamera), 0.0001);
#ifdef FLAT
    vec3 normal = normalize(cross(dFdx(v_world), dFdy(v_world)));
#else
    vec3 normal = normalize(v_normal);
#endif
    // Facets face the viewer; so do the back faces of double-sided surfaces.
    if (dot(normal, view) < 0.0)
    {
        normal = -normal;
    }
#endif
    float visibility = 1.0;
#ifdef RECEIVE_SHADOWS
    visibility = SunVisibility();
#endif
    float shade = 1.0 - u_sunDirection.w * (1.0 - visibility);
#if defined(UNLIT)
    vec3 color = albedo.rgb;
#elif defined(BAKED)
    vec3 color = albedo.rgb * shade;
#else
    float facing = max(dot(normal, -u_sunDirection.xyz), 0.0);
    // Light from the sky: surfaces facing up take more of it than walls, and undersides take the ground's bounce.
    vec3 ambient = mix(u_ambientGround, u_ambientSky, 0.5 + 0.5 * normal.y);
    vec3 light = ambient + u_sunColor.rgb * facing * shade;
    // Lit in linear terms, as the baker lights static geometry: the colour is a display colour (about the square of
    // its linear value), so a strong sun lifts it by the square root of the light, not by all of it, and bright
    // cloth in full sun is not washed out to white.
    vec3 color = albedo.rgb * sqrt(light);
#endif
#ifdef RIM
    float rim = pow(1.0 - max(dot(normal, view), 0.0), u_rim.a);
    color += u_rim.rgb * rim;
#endif
#ifdef PLANAR_REFLECTION
    // Small ripples bend the reflection; it shows more at grazing angles, as on real water.
    vec2 ripple = vec2(sin(v_world.x * 1.7 + u_reflection.w * 1.3), cos(v_world.z * 2.1 + u_reflection.w * 1.1)) * 0.004;
    vec4 mirrored = texture(u_planarReflection, gl_FragCoord.xy * u_reflection.yz + ripple);
    float fresnel = mix(0.55, 1.0, pow(1.0 - max(dot(normal, view), 0.0), 3.0));
    color = mix(color, mirrored.rgb, clamp(u_reflection.x * fresnel * mirrored.a, 0.0, 1.0));
#endif
#if defined(FOG) && defined(VERTEX_FOG)
    color = mix(color, u_fogColor.rgb, v_fog);
#elif defined(FOG)
    float depth = u_fogColor.a * length(u_cameraPosition.xyz - v_world);
    color = mix(color, u_fogColor.rgb, 1.0 - exp(-depth * depth));
#endif
    o_color = vec4(color, albedo.a);
}
