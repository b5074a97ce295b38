#version 300 es
// Meshes: world position, normal, colour and shadow coordinate for mesh.frag.
// Variants: SKINNED (with TWO_BONES at lower qualities), RECEIVE_SHADOWS, FOG with VERTEX_FOG (the fog's share
// worked out here, for mesh.frag to blend in).

layout(std140) uniform Frame
{
    mat4 u_viewProjection;
    mat4 u_shadowMatrix;
    vec4 u_cameraPosition;
    vec4 u_sunDirection; // w: shadow strength
    vec4 u_sunColor;
    vec4 u_ambient;
    vec4 u_fogColor; // a: density
    vec4 u_shadowParams; // x: texel size in the map, y: receivers' offset along their normal in world units
};

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

#ifdef SKINNED
layout(location = 4) in uvec4 a_joints;
layout(location = 5) in vec4 a_weights;
layout(std140) uniform Bones
{
    mat4 u_bones[128];
};
#endif

uniform mat4 u_model;
uniform mat3 u_normalMatrix;

out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
#ifdef RECEIVE_SHADOWS
out vec4 v_shadow;
#endif
#if defined(FOG) && defined(VERTEX_FOG)
out float v_fog;
#endif

void main()
{
#ifdef SKINNED
#ifdef TWO_BONES
    float total = max(a_weights.x + a_weights.y, 0.0001);
    mat4 skin = (u_bones[a_joints.x] * a_weights.x + u_bones[a_joints.y] * a_weights.y) / total;
#else
    mat4 skin = u_bones[a_joints.x] * a_weights.x + u_bones[a_joints.y] * a_weights.y + u_bones[a_joints.z] * a_weights.z +
                u_bones[a_joints.w] * a_weights.w;
#endif
    vec4 world = skin * vec4(a_position, 1.0);
    v_normal = mat3(skin) * a_normal;
#else
    vec4 world = u_model * vec4(a_position, 1.0);
    v_normal = u_normalMatrix * a_normal;
#endif
    v_world = world.xyz;
    v_color = a_color;
    v_uv = a_uv;
#ifdef RECEIVE_SHADOWS
    // Looking the shadow up a little off the surface keeps a surface from shadowing itself in stripes.
    float normalLength = length(v_normal);
    vec3 offset = normalLength > 0.0 ? v_normal / normalLength * u_shadowParams.y : vec3(0.0);
    v_shadow = u_shadowMatrix * vec4(world.xyz + offset, 1.0);
#endif
#if defined(FOG) && defined(VERTEX_FOG)
    float depth = u_fogColor.a * length(u_cameraPosition.xyz - world.xyz);
    v_fog = 1.0 - exp(-depth * depth);
#endif
    gl_Position = u_viewProjection * world;
}
