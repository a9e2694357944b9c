#version 300 es
precision highp float;

uniform vec4 _Color;

in vec4 lit;
in vec4 shade;

out vec4 result;

const float kHighlight = 0.65;

void main() {
    vec3 color = mix(shade.rgb, lit.rgb, clamp(lit.a, 0.0, 1.0));
    result = vec4(mix(color, vec3(1.0), clamp(shade.a, 0.0, kHighlight)), 1.0) * _Color.a;
}
