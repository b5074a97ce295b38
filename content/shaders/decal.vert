#version 300 es
// Decals: quads laid on surfaces (impact marks), in world space.

uniform mat4 u_viewProjection;

layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

out vec4 v_color;
out vec2 v_uv;
out vec3 v_world;

void main()
{
    v_color = a_color;
    v_uv = a_uv;
    v_world = a_position;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
