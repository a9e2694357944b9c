#version 300 es
precision highp float;

uniform sampler2D picture;
uniform vec4 tint;

out vec4 result;

void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * vec4(tint.rgb, 1.0) * tint.a;
}
