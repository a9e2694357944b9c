#version 300 es
uniform vec2 screenSize;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerRamp;
layout(location = 4) in float depth;

out vec2 uv;
out vec4 color;
flat out vec2 ramp;

void main() {
    uv = cornerUv;
    color = cornerColor;
    ramp = cornerRamp;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, depth, 1.0);
}
