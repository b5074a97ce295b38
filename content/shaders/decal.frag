#version 300 es
precision highp float;

in vec4 v_color;
in vec2 v_uv;
in vec3 v_world;
uniform sampler2D u_texture;
uniform vec3 u_cameraPosition;
uniform vec4 u_fog; // a: density

out vec4 o_color;

void main()
{
    vec4 color = v_color * texture(u_texture, v_uv);
    float depth = u_fog.a * length(u_cameraPosition - v_world);
    color.rgb = mix(color.rgb, u_fog.rgb, 1.0 - exp(-depth * depth));
    o_color = color;
}
