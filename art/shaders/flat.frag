#version 300 es
precision highp float;

uniform sampler2D picture;

in vec2 uv;
in vec4 color;
flat in vec2 ramp;

out vec4 result;

// Always the level that is finer than the screen, which a bilinear lookup shrinks smoothly.
const float kLevelBias = -0.6;

void main() {
#ifdef PLAIN
    // As on a white texel.
    result = clamp(ramp.x + ramp.y, 0.0, 1.0) * color;
#else
    result = clamp(texture(picture, uv, kLevelBias) * ramp.x + ramp.y, 0.0, 1.0) * color;
#endif
}
