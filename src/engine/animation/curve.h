#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

/// How a value travels from one key to the next.
enum class Ease { linear, smooth, in, out, back, step };

/// The share of the way covered after a share t of the time.
float eased(Ease ease, float t);

/// The `ease` of a clip, track or key, or else that of what holds it.
Ease readEase(Fields& fields, Ease inherited);

/// A value over time. It holds its first key before that, and its last after.
template <class T>
class Curve {
public:
    /// Reads {seconds: value, seconds: {to: value, ease: name}} from under a key, if it is there.
    void read(Fields& track, std::string_view name, Ease ease) {
        const Node* stated = track.take(name);
        if (!stated) return;
        for (const auto& [time, value] : stated->entries()) keys.push_back(readKey(time, value, ease));
        std::ranges::stable_sort(keys, {}, &Key::time);
    }

    explicit operator bool() const { return !keys.empty(); }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    T at(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if constexpr (!std::is_same_v<T, bool>) {
            if (next != keys.end()) {
                return last.value +
                       (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
            }
        }
        return last.value;
    }

private:
    struct Key {
        float time;
        T value;
        Ease ease;
    };

    static Key readKey(const Node& time, const Node& value, Ease ease) {
        if (!value.isMap()) return {time.as<float>(), value.as<T>(), ease};
        Fields fields(value);
        const Key key{time.as<float>(), fields.require("to").as<T>(), readEase(fields, ease)};
        fields.finish();
        return key;
    }

    std::vector<Key> keys;
};

}  // namespace engine
