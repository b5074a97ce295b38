#version 300 es
// Shadow casters: position only, seen from the sun.

layout(location = 0) in vec3 a_position;
#ifdef SKINNED
layout(location = 4) in uvec4 a_joints;
layout(location = 5) in vec4 a_weights;
layout(std140) uniform Bones
{
    mat4 u_bones[128];
};
#endif

uniform mat4 u_model;
uniform mat4 u_lightViewProjection;

void main()
{
#ifdef SKINNED
    mat4 skin = u_bones[a_joints.x] * a_weights.x + u_bones[a_joints.y] * a_weights.y + u_bones[a_joints.z] * a_weights.z +
                u_bones[a_joints.w] * a_weights.w;
    vec4 world = skin * vec4(a_position, 1.0);
#else
    vec4 world = u_model * vec4(a_position, 1.0);
#endif
    gl_Position = u_lightViewProjection * world;
}
