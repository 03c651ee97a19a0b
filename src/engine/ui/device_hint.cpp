/*
 * Compares each hint with the last used device on every frame, so a change of device shows at
 * once; missing hints are skipped.
 */
#include "engine/ui/device_hint.h"

#include "engine/input/input.h"

namespace engine {

void DeviceHint::frame() {
    static constexpr std::pair<std::string_view, Device> hints[] = {
        {"keys", Device::keys}, {"pad", Device::pad}, {"mouse", Device::mouse}, {"touch", Device::touch}};
    for (const auto& [name, device] : hints) {
        if (Object* hint = object().find(name)) hint->setActive(device == Input::current().lastDevice());
    }
}

}  // namespace engine
