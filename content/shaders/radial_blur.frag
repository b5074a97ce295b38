#version 300 es
// The kill camera's speed blur: each pixel averages samples toward the centre of the picture, farther the stronger
// the blur and the nearer the edge; the centre stays sharp.
precision mediump float;

in vec2 v_uv;
uniform sampler2D u_source;
// Already blended by the volume's weight.
uniform float _BlurStrength;
uniform float _BlurWidth;
out vec4 o_color;

const int SampleCount = 12;

void main()
{
    vec2 toCentre = vec2(0.5) - v_uv;
    float reach = _BlurStrength * 0.02 * smoothstep(0.0, _BlurWidth, length(toCentre) * 1.4142);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SampleCount; ++i)
    {
        float t = float(i) / float(SampleCount - 1);
        sum += texture(u_source, v_uv + toCentre * reach * t).rgb;
    }
    o_color = vec4(sum / float(SampleCount), 1.0);
}
