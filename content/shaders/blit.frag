#version 300 es
// Copies a picture, scaled to the target.
precision mediump float;

in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;

void main()
{
    o_color = vec4(texture(u_source, v_uv).rgb, 1.0);
}
