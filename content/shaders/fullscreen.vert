#version 300 es
// One triangle that covers the screen, made from the vertex index; no vertex buffer needed.
// At depth 1 (the far plane), so the sky only fills pixels nothing else has drawn.

out vec2 v_uv;

void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
