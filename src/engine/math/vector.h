#pragma once

#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The world's axes. Space is left-handed: +z leads away from the viewer.
namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 left{-1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 down{0, -1, 0};
inline const Vec3 forward{0, 0, 1};
inline const Vec3 back{0, 0, -1};
}  // namespace axis

inline constexpr float pi = 3.14159265f;

constexpr float toRadians(float degrees) {
    return degrees / 180 * pi;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / pi;
}

constexpr float clamp(float value, float least, float most) {
    return value < least ? least : value > most ? most : value;
}

/// The nearest integer; a half goes to the even neighbour.
inline int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}

inline float distance(Vec3 a, Vec3 b) {
    return length(a - b);
}

/// The unit vector along v, or zero when v is too short to have a direction.
inline Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size < 1e-5f ? Vec3(0) : v / size;
}

/// The point a share t of the way from a to b; t is held within 0 and 1.
template <class T>
T lerp(T a, T b, float t) {
    return a + (b - a) * clamp(t, 0, 1);
}

}  // namespace engine
