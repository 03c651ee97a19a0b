/*
 * Chooses the camera that draws, and works out how much it sees and which part of the window its
 * picture fills.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace engine {
namespace {

constexpr float narrowest = 4.0f / 3;
constexpr float usual = 16.0f / 9;
constexpr float widest = 2.2f;

}  // namespace

Camera* Camera::active() {
    // The id settles equal depths, so the choice does not hang on the order of the list.
    const auto rank = [](const Camera* camera) { return std::pair(camera->depth, camera->id()); };
    return allRunning().empty() ? nullptr : std::ranges::max(allRunning(), {}, rank);
}

Vec2 Camera::halfView(float aspect) const {
    // At 4:3 the height grows by 1.78 / 1.33 = 1.33, which keeps the width of 16:9.
    const float height = std::tan(toRadians(fieldOfView / 2)) * std::max(1.0f, usual / aspect);
    return {height * aspect, height};
}

void Camera::describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("depth", depth);
    fields("near", nearClip);
    fields("far", farClip);
}

void Camera::onEnable() {
    Listed::onEnable();
    history.forget();
}

Rect pictureArea(Vec2 windowSize) {
    // A window of 1000 by 1000 gets a picture of 1000 by 750, with its corner at (0, 125).
    const Vec2 size{std::min(windowSize.x, std::round(windowSize.y * widest)),
                    std::min(windowSize.y, std::round(windowSize.x / narrowest))};
    const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
    return {corner, corner + size};
}

}  // namespace engine
