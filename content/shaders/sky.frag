#version 300 es
// The graded sky: ground, horizon and zenith colours by the view ray's height, a glow around the sun, and the
// fog's haze along the horizon.
precision highp float;

in vec3 v_ray;

uniform vec3 u_sunDirection;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
uniform vec3 u_ground;
uniform vec4 u_sunGlow; // a: size
uniform vec4 u_fog; // a: density

out vec4 o_color;

void main()
{
    vec3 ray = normalize(v_ray);
    float height = ray.y;
    vec3 color = height >= 0.0 ? mix(u_horizon, u_zenith, pow(clamp(height, 0.0, 1.0), 0.6))
                               : mix(u_horizon, u_ground, clamp(-height * 5.0, 0.0, 1.0));
    float haze = clamp(u_fog.a * 70.0, 0.0, 0.85) * (1.0 - smoothstep(0.0, 0.22, abs(height)));
    color = mix(color, u_fog.rgb, haze);
    if (u_sunGlow.a > 0.0)
    {
        float towardSun = max(dot(ray, -u_sunDirection), 0.0);
        float glow = pow(towardSun, mix(600.0, 6.0, u_sunGlow.a)) * 0.8 + pow(towardSun, 2400.0);
        color += u_sunGlow.rgb * glow;
    }
    o_color = vec4(color, 1.0);
}
