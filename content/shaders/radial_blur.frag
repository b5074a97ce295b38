#version 300 es
// The kill camera's speed blur: each pixel averages samples toward the centre of the picture, farther the stronger
// the blur and the nearer the edge; the centre stays sharp.
precision mediump float;

in vec2 v_uv;
uniform sampler2D u_source;
uniform float u_strength;
uniform float u_width;
uniform float u_weight;
out vec4 o_color;

const int SampleCount = 12;

void main()
{
    vec2 toCentre = vec2(0.5) - v_uv;
    float reach = u_strength * u_weight * 0.02 * smoothstep(0.0, u_width, length(toCentre) * 1.4142);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SampleCount; ++i)
    {
        float t = float(i) / float(SampleCount - 1);
        sum += texture(u_source, v_uv + toCentre * reach * t).rgb;
    }
    o_color = vec4(sum / float(SampleCount), 1.0);
}
