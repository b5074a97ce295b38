#version 300 es
// An outline: the mesh pushed out along its welded normals by a width in pixels, drawn where the mesh is not.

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

layout(location = 0) in vec3 a_position;
layout(location = 6) in vec3 a_outlineNormal;
#ifdef SKINNED
layout(location = 4) in uvec4 a_joints;
layout(location = 5) in vec4 a_weights;
layout(std140) uniform Bones
{
    mat4 u_bones[128];
};
#endif

uniform mat4 u_model;
uniform vec2 u_pixelSize; // 2 / viewport size, times the width in pixels

void main()
{
#ifdef SKINNED
    mat4 skin = u_bones[a_joints.x] * a_weights.x + u_bones[a_joints.y] * a_weights.y + u_bones[a_joints.z] * a_weights.z +
                u_bones[a_joints.w] * a_weights.w;
#else
    mat4 skin = u_model;
#endif
    vec4 clip = u_viewProjection * (skin * vec4(a_position, 1.0));
    vec4 normal = u_viewProjection * vec4(mat3(skin) * a_outlineNormal, 0.0);
    vec2 push = length(normal.xy) > 0.0 ? normalize(normal.xy) : vec2(0.0);
    clip.xy += push * u_pixelSize * clip.w;
    gl_Position = clip;
}
