#version 300 es
// The kill camera's speed blur: each pixel averages samples toward the centre of the picture, farther the stronger
// the blur and the nearer the edge; the centre stays sharp. Each pixel starts its samples at its own small offset,
// so a few samples draw smooth streaks instead of ghost copies of every edge.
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
    float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SampleCount; ++i)
    {
        float t = (float(i) + jitter) / float(SampleCount);
        sum += texture(u_source, v_uv + toCentre * reach * t).rgb;
    }
    o_color = vec4(sum / float(SampleCount), 1.0);
}
