#version 300 es
precision highp float;
// A picture of one part laid over its area. With SOFTEN it is a picture drawn with one sample a pixel, whose
// steps along edges are softened; else it is laid on the screen with a tint. SOFTEN_ONTO_SCREEN softens only
// between pixels whose alpha has been left, and lays an opaque picture on the screen.
#ifdef SOFTEN_ONTO_SCREEN
#define SOFTEN
#endif

uniform sampler2D picture;
#ifdef SOFTEN
// The first and last pixel of the part: what lies beyond belongs to other parts.
uniform ivec4 area;
#else
uniform vec4 tint;
#endif

out vec4 result;

#ifdef SOFTEN
// Flat shading and gradients stay as they are: only a step of more contrast than this is softened.
const float kLeastContrast = 1.0 / 16.0;
const float kContrastShare = 1.0 / 8.0;

vec4 Neighbour(ivec2 offset) {
    return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + offset, area.xy, area.zw), 0);
}

float Luma(vec4 color) {
#ifdef SOFTEN_ONTO_SCREEN
    return dot(color.rgb, vec3(0.3, 0.6, 0.1));
#else
    // Laid over a mid grey: what lies beneath the part is not known here, and an edge against its clear
    // background is a step of alpha alone, which is no step of colour when the edge is dark.
    return dot(color.rgb, vec3(0.3, 0.6, 0.1)) + 0.5 * (1.0 - color.a);
#endif
}

void main() {
    vec4 middle = Neighbour(ivec2(0)), up = Neighbour(ivec2(0, 1)), down = Neighbour(ivec2(0, -1));
    vec4 right = Neighbour(ivec2(1, 0)), left = Neighbour(ivec2(-1, 0));
    float m = Luma(middle), n = Luma(up), s = Luma(down), e = Luma(right), w = Luma(left);
    float least = min(m, min(min(n, s), min(e, w)));
    float most = max(m, max(max(n, s), max(e, w)));
    float contrast = most - least;
    // How far the pixel stands out from its neighbours: little on a straight edge, most on a step's corner.
    float share = clamp(abs(0.25 * (n + s + e + w) - m) / max(contrast, 1e-4), 0.0, 1.0);
    // An edge along a row blends with the pixel above or below it, one along a column with its side, towards
    // the side that differs most.
    bool isAlongRow = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
    vec4 across = isAlongRow ? (abs(n - m) >= abs(s - m) ? up : down) : (abs(e - m) >= abs(w - m) ? right : left);
    float blend = contrast < max(kLeastContrast, most * kContrastShare) ? 0.0 : 0.5 * share;
#ifdef SOFTEN_ONTO_SCREEN
    result = vec4(mix(middle.rgb, across.rgb, blend * middle.a * across.a), 1.0);
#else
    result = mix(middle, across, blend);
#endif
}
#else
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * vec4(tint.rgb, 1.0) * tint.a;
}
#endif
