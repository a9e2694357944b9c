#version 300 es
// Light is worked out here, for each corner; all that is left for a pixel is to pick between two colours.
// With INSTANCED a pose comes with each instance, without it each bone has one.

uniform mat4 viewProjection;
uniform vec3 eye;
uniform float outlineWidth;

uniform vec4 _DirectionLighting;
uniform vec4 _ColorLighting;
uniform vec4 _ColorGround;
uniform vec4 _ShadowColor;
uniform float _ShadowStrength;

uniform vec4 _Color;
uniform float _Hit;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;   // Alpha is the glow.
layout(location = 3) in vec3 traits;  // The bone in 255ths, whether this is the outline in 255ths, the gloss.
#ifdef INSTANCED
layout(location = 4) in mat3x4 pose;
#else
uniform mat3x4 bones[48];
#endif

// Each alpha is a steep ramp that the pixel clamps: from shade to light, and into the highlight.
out vec4 lit;
out vec4 shade;

const float kTerminator = 0.12;
const float kTerminatorSharpness = 9.0;
const float kHighlightStart = 0.955;
const float kHighlightSharpness = 60.0;
// A face still shows through the brightest flash.
const float kFlashCover = 0.8;

void main() {
#ifndef INSTANCED
    mat3x4 pose = bones[int(traits.x * 255.0 + 0.5)];
#endif
    vec3 point = vec4(position, 1.0) * pose;
    vec3 turned = vec4(normal, 0.0) * pose;
    float stretch = max(length(turned), 1e-6);
    vec3 facing = turned / stretch;
    float isOutline = traits.y * 255.0;

    // The outline is pushed out across the line of sight, so that it is equally wide on coarse shapes and at any
    // distance. It thins out only on what shrinks to nothing.
    vec3 toEye = normalize(eye - point);
    vec3 across = facing - toEye * dot(facing, toEye);
    float width = isOutline * outlineWidth * min(length(normal), 3.0 * stretch);
    point += across / max(length(across), 0.6) * width * (viewProjection * vec4(point, 1.0)).w;
    gl_Position = viewProjection * vec4(point, 1.0);

    vec3 base = paint.rgb * _Color.rgb;
    float light = dot(facing, _DirectionLighting.xyz);
    vec3 bounce = mix(_ShadowColor.rgb, _ColorGround.rgb, 0.3 - 0.3 * facing.y);
    vec3 inLight = _ColorLighting.rgb * (0.9 + 0.13 * light);
    vec3 inShade = mix(inLight, bounce, _ShadowStrength);
    float flash = _Hit * kFlashCover * (1.0 - isOutline);
    lit.rgb = mix(base * mix(inLight, vec3(1.0), paint.a), vec3(1.0), flash);
    shade.rgb = mix(base * mix(inShade, vec3(1.0), paint.a), vec3(1.0), flash);

    float glint = dot(facing, normalize(_DirectionLighting.xyz + toEye));
    lit.a = (light - kTerminator) * kTerminatorSharpness + 0.5;
    shade.a = (glint - kHighlightStart) * kHighlightSharpness * traits.z;
}
