#version 300 es
// One step of a dual-filter blur: four taps around the pixel, a texel and a half ("_PixelOffset") away, averaged
// with the pixel itself. Drawn into a picture half or twice the source's size, repeated steps blur widely at
// little cost.
precision mediump float;

in vec2 v_uv;
uniform sampler2D _MainTex;
uniform float _PixelOffset;
out vec4 o_color;

void main()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 offset = texel * _PixelOffset;
    vec4 sum = texture(_MainTex, v_uv) * 4.0;
    sum += texture(_MainTex, v_uv + vec2(-offset.x, -offset.y));
    sum += texture(_MainTex, v_uv + vec2(offset.x, -offset.y));
    sum += texture(_MainTex, v_uv + vec2(-offset.x, offset.y));
    sum += texture(_MainTex, v_uv + vec2(offset.x, offset.y));
    o_color = sum / 8.0;
}
