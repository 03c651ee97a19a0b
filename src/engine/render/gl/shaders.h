/*
 * Holds the GLSL for the sky and the models as strings without a version line, which Program adds.
 * The sky's vertices get their colour from skyAt(), while models are lit at their vertices and
 * then fade into the sky by distance. skyAt() and `plainAlpha` are declared in skyColor, so it
 * must come before the sources that use them. HAZY must be defined for both mesh stages or
 * neither, as `hazing` passes between them.
 */
#pragma once

/// The look of the world. Light is worked out per vertex, which flat faces hide and software drawing needs.
namespace engine::shaders {

/// The sky's colour at a height of the picture from -1 to 1. The haze fades into it too.
inline constexpr const char* skyColor = R"(
uniform vec3 skyTop, skyMiddle, skyHorizon, skyBottom;
uniform vec3 skyStops;  // The horizon's height; one over the distance from it to the middle; and to the foot.
uniform float plainAlpha;  // 0 where alpha is wanted for saying what glows, 1 in a window.

vec3 skyAt(float y) {
    float above = (y - skyStops.x) * skyStops.y;
    // Eased away from the horizon, where a corner in the gradient would show as a line.
    vec2 away = clamp(vec2((skyStops.x - y) * skyStops.z, above), 0.0, 1.0);
    away *= away * (2.0 - away);
    vec3 color = mix(mix(skyHorizon, skyBottom, away.x), skyMiddle, away.y);
    return mix(color, skyTop, clamp((above - 1.0) / 1.5, 0.0, 1.0));
}
)";

// Two vertices, left and right, make each row of a strip that climbs from -1: with a stripHeight
// of 0.5, vertices 0 and 1 lie at -1, 2 and 3 at -0.5, and ten reach the top. Depth comes out as
// 1, the farthest there is, so under GL_LEQUAL the sky passes where the depth is still as cleared
// and not where something nearer was drawn.
inline constexpr const char* skyVertex = R"(
uniform float stripHeight;
out vec3 color;
void main() {
    float y = float(gl_VertexID / 2) * stripHeight - 1.0;
    color = skyAt(y);
    gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, y, 1.0, 1.0);
})";

/// The same bands as rectangles, each two triangles, for a framebuffer with no depth beside it. Only at Fast, where
/// alpha is left full.
inline constexpr const char* skyRectangleVertex = R"(
layout(location = 0) in vec2 corner;
out vec4 color;
void main() {
    color = vec4(skyAt(corner.y), 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
})";

/// Software drawing fills rows of pixels its flat way only for a colour passed straight through.
inline constexpr const char* skyRectangleFragment = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

inline constexpr const char* skyFragment = R"(
in vec3 color;
out vec4 pixel;
void main() { pixel = vec4(color, plainAlpha); })";

// Cross products of the placing's rows keep normals upright on unevenly scaled models; mirroring
// turns them over, which style.z undoes. Four squarings raise the glint to its 16th power, so it
// stays small. Blended colour has its alpha multiplied in: at 0.5 it is halved and covers 0.5, or
// covers 0 if additive, which only adds light. Each halving of clearness halves what is left of
// it: with no veil, one gives half of `haze` and two give three quarters. The invariant position
// keeps depths equal between programs built from this source.
inline constexpr const char* meshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 finish;  // Glow, additive, gloss.
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 style;  // Rim, additive, -1 if mirrored, blended.

uniform mat4 toClip;
uniform vec3 eye, keyFrom, key, fill, bounce, rim;
uniform vec2 hazeScale;
uniform float haze;
uniform vec2 veil;  // How fast it thickens, and its most.
uniform float underSky;  // 1 where the sky is mixed in after the solids, as far as their alpha says.
invariant gl_Position;
out vec4 color;
#ifdef HAZY
out vec2 hazing;  // Halvings of clearness, and how much of the sky's colour takes their place.
#endif

// How much of a point's colour the haze takes, by halvings of clearness.
float hazeShare(float halvings) {
    halvings = max(halvings, 0.0);
    halvings += min(halvings * veil.x, veil.y);
    return haze - haze * exp2(-halvings);
}

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    gl_Position = toClip * vec4(world, 1.0);

    vec3 n = normalize(style.z * vec3(dot(cross(rowY.xyz, rowZ.xyz), normal.xyz),
                                      dot(cross(rowZ.xyz, rowX.xyz), normal.xyz),
                                      dot(cross(rowX.xyz, rowY.xyz), normal.xyz)));
    vec3 toEye = normalize(eye - world);
    vec3 base = paint.rgb * tint.rgb;

    vec3 light = 0.62 * mix(bounce, fill, 0.5 + 0.5 * n.y) + 0.65 * key * clamp(0.1 + dot(n, keyFrom), 0.0, 1.0);
    float glint = max(dot(n, normalize(keyFrom + toEye)), 0.0);
    glint *= glint; glint *= glint; glint *= glint; glint *= glint;
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    vec3 lit = base * light + key * (0.6 * glint * finish.z) +
               rim * (0.25 + 0.3 * base) * (style.x * edge * edge * (0.65 + 0.35 * n.y));
    // A tint above 1 shows on the darkest paint too: a hit must be seen.
    vec3 shown = min(mix(lit, base, finish.x) + 0.16 * max(tint.rgb - 1.0, 0.0), 1.0);

    float alpha = clamp(paint.a * tint.a, 0.0, 1.0);
    float cover = alpha * (1.0 - max(finish.y, style.y));
    color = style.w > 0.0 ? vec4(shown * alpha, cover) : vec4(shown, underSky > 0.0 ? 0.0 : max(finish.x, plainAlpha));
    // Lamps carry further through the haze than walls do.
    float halvings = (gl_Position.w * hazeScale.x + hazeScale.y) * (1.0 - 0.5 * finish.x);
#ifdef HAZY
    hazing = vec2(halvings, style.w > 0.0 ? cover : 1.0);
#endif
#ifdef HAZY_UNDER
    // Flat faces hide that the share is worked out per vertex; the sky's colour goes in where it shows.
    float share = hazeShare(halvings);
    color = vec4(shown, share);
#endif
})";

// The haze formula is that of hazeShare() in the vertex shader, and the two must stay in step.
// `firstRow` takes the picture's place in the framebuffer off the pixel's height: at 100.5 with a
// first row of 100, row 0 of skyRows is read. The sky is scaled by the cover to match colour with
// its alpha multiplied in, so additive light, which covers nothing, fades towards black instead of
// adding the sky a second time.
inline constexpr const char* meshFragment = R"(
in vec4 color;
out vec4 pixel;
#ifdef HAZY
in vec2 hazing;
uniform float haze;
uniform vec2 veil;
uniform sampler2D skyRows;
uniform float firstRow;
#endif

void main() {
    pixel = color;
#ifdef HAZY
    vec3 sky = texelFetch(skyRows, ivec2(0, int(gl_FragCoord.y - firstRow)), 0).rgb;
    float halvings = max(hazing.x, 0.0);
    halvings += min(halvings * veil.x, veil.y);
    pixel.rgb = mix(color.rgb, sky * hazing.y, haze - haze * exp2(-halvings));
#endif
})";

}  // namespace engine::shaders
