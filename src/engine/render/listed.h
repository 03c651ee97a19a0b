#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A component that is on a list of its kind while it runs, so that drawing never searches the scene.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& allRunning() { return list; }

    void onEnable() override {
        slot = list.size();
        list.push_back(static_cast<T*>(this));
    }

    void onDisable() override {
        static_cast<Listed*>(list.back())->slot = slot;
        list[slot] = list.back();
        list.pop_back();
    }

private:
    static inline std::vector<T*> list;
    size_t slot = 0;
};

}  // namespace engine
