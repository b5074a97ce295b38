#version 300 es
// The camera's motion blur: each pixel averages samples back along the way the view moved since the last frame.
precision mediump float;

in vec2 v_uv;
uniform sampler2D u_source;
// The smear across the picture, in picture units, already scaled by the intensity.
uniform vec2 _Smear;
out vec4 o_color;

const int SampleCount = 8;

void main()
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SampleCount; ++i)
    {
        float t = float(i) / float(SampleCount - 1) - 0.5;
        sum += texture(u_source, clamp(v_uv - _Smear * t, 0.0, 1.0)).rgb;
    }
    o_color = vec4(sum / float(SampleCount), 1.0);
}
