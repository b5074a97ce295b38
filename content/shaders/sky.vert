#version 300 es
// The sky's triangle over the whole screen at the far plane, with the ray from the eye through each corner. The far
// point's homogeneous form changes linearly across the screen, and so does the ray scaled by its w, so the rays
// interpolated between the corners point exactly where each pixel looks; sky.frag only normalises them.

uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;

out vec3 v_ray;

void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec4 farPoint = u_inverseViewProjection * vec4(corner * 2.0 - 1.0, 1.0, 1.0);
    v_ray = farPoint.xyz - u_cameraPosition * farPoint.w;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
