#version 300 es
// A mesh given straight in clip space (a screen quad, the bands of the depth of field), with its own texture
// coordinates and vertex colours.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

out vec2 v_uv;
out vec4 v_color;

void main()
{
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
