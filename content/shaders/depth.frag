#version 300 es
// Shadow casters write depth only.
precision mediump float;

void main()
{
}
