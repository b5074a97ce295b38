#version 300 es
// Flat pictures over the frame: the UI's quads and glyphs.

layout(location = 0) in vec2 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

uniform mat4 u_projection;

out vec4 v_color;
out vec2 v_uv;

void main()
{
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
