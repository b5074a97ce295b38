#version 300 es
// One blur step of the depth of field's bands: the dual-filter taps of the screen blur, read from the step before.
precision mediump float;

in vec2 v_uv;
uniform sampler2D _BlitTexture;
uniform float _PixelOffset;
out vec4 o_color;

void main()
{
    vec2 offset = _PixelOffset / vec2(textureSize(_BlitTexture, 0));
    vec4 sum = texture(_BlitTexture, v_uv) * 4.0;
    sum += texture(_BlitTexture, v_uv + vec2(-offset.x, -offset.y));
    sum += texture(_BlitTexture, v_uv + vec2(offset.x, -offset.y));
    sum += texture(_BlitTexture, v_uv + vec2(-offset.x, offset.y));
    sum += texture(_BlitTexture, v_uv + vec2(offset.x, offset.y));
    o_color = sum / 8.0;
}
