#version 300 es
// Copies its main texture to the target, alpha included.
precision mediump float;

in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 o_color;

void main()
{
    o_color = texture(_MainTex, v_uv);
}
