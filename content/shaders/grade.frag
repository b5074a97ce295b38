#version 300 es
// Colour grade and vignette over the finished 3D picture.
precision mediump float;

in vec2 v_uv;
uniform sampler2D u_source;
uniform float u_exposure;
uniform float u_contrast;
uniform float u_saturation;
uniform vec3 u_tint;
uniform float u_vignette; // strength
uniform float u_vignetteSize;

out vec4 o_color;

void main()
{
    vec3 color = texture(u_source, v_uv).rgb * u_exposure;
    color = (color - 0.5) * u_contrast + 0.5;
    float luma = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(luma), color, u_saturation) * u_tint;
    vec2 fromCenter = (v_uv - 0.5) * vec2(1.0, 1.25);
    float edge = smoothstep(u_vignetteSize, u_vignetteSize + 0.45, length(fromCenter));
    color *= 1.0 - u_vignette * edge;
    o_color = vec4(clamp(color, 0.0, 1.0), 1.0);
}
