#version 300 es
// Lays the blurred bands over the picture: fully at the screen's edge, fading to nothing at the band's inner edge.
precision mediump float;

in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _BlitTexture;
out vec4 o_color;

void main()
{
    o_color = vec4(texture(_BlitTexture, v_uv).rgb, v_color.a);
}
