#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Of its object's children `keys`, `pad`, `mouse` and `touch`, shows the one for the device that was used last.
class DeviceHint : public Component {
public:
    void start() override { frame(); }
    void frame() override;
};

}  // namespace engine
