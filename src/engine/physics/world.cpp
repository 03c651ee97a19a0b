/*
 * Keeps a proxy for each collider added to it, and turns the motion of bodies into pushes and
 * contact reports. Changes only queue a proxy as stale, and the queue is worked off before the
 * broad phase is asked anything. A step advances the bodies, finds what touches, pushes loose
 * bodies out of solids and then reports the contacts that have begun. A lasting touch is recorded
 * in both proxies, so it has to be added and dropped on both sides.
 */
#include "engine/physics/world.h"

#include <algorithm>

#include "engine/content/library.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

/// A collider that gets farther than this in one step has been put there, and has touched nothing on the way.
constexpr float longestFlight = 8;
// Leaving one solid can lead into another, so a body gets several tries; the limit ends the search
// for one wedged between two.
constexpr int mostPushes = 4;

// The nearest running body, from the object itself upwards. One that is switched off is passed
// over and the search goes on above it.
Rigidbody* bodyOf(const Object* object) {
    for (; object; object = object->parent()) {
        Rigidbody* body = object->get<Rigidbody>();
        if (body && body->isRunning()) return body;
    }
    return nullptr;
}

/// What moves less than half its own size cannot have jumped over anything.
void measureFlight(Proxy& proxy) {
    const Vec3 position = proxy.collider.object().position();
    const Vec3 way = position - std::exchange(proxy.lastPosition, position);
    const Vec3 half = proxy.volume.bounds.halfSize();
    const bool isFast = length(way) > std::min({half.x, half.y, half.z}) && length(way) <= longestFlight;
    // The exchange stands first so that the mark is cleared even when the collider was slow. A new
    // proxy has no earlier place that it could have flown from.
    proxy.flight = !std::exchange(proxy.isNew, false) && isFast ? way : Vec3(0);
}

/// When within this step the two first met, from 0 to 1, if either flew and they did.
std::optional<float> timeOfMeeting(const Proxy& first, const Proxy& second) {
    // Only the motion relative to the second matters: flights of 3 and 1 along x make it 2. The
    // first is set back by that much and swept to where it is now, while the second stands still.
    const Vec3 motion = first.flight - second.flight;
    if (motion == Vec3(0)) return std::nullopt;
    Mat4 start = first.volume.matrix;
    start[3] -= glm::vec4(motion, 0);
    const auto impact = sweep(Volume(first.shape, start), motion, second.volume);
    return impact ? std::optional(impact->fraction) : std::nullopt;
}

// The pointer leads into the proxy's vector, so it holds only until touches are added or erased
// there.
Proxy::Touch* findTouch(Proxy& proxy, const Proxy& other) {
    const auto touch = std::ranges::find(proxy.touching, &other, &Proxy::Touch::other);
    return touch == proxy.touching.end() ? nullptr : &*touch;
}

void forgetTouch(Proxy& proxy, const Proxy& other) {
    std::erase_if(proxy.touching, [&](const Proxy::Touch& touch) { return touch.other == &other; });
}

}  // namespace

// The collider holds the pointer, but the world owns the proxy: remove() takes it back and deletes
// it. Each gets a new serial, by which a contact can tell it from a later proxy of the same
// collider.
void PhysicsWorld::add(Collider& collider) {
    const int layer = collider.object().layer;
    collider.proxy = new Proxy{.collider = collider,
                               .id = collider.id(),
                               .serial = ++serials,
                               .layerBit = 1u << layer,
                               .layersMet = Library::current().layers.mask(layer),
                               .shape = collider.shape()};
    markStale(*collider.proxy);
}

// The collider must have a proxy. It is freed on return, so the partners' touches, the stale queue
// and the broad phase must all have let go of it by then.
void PhysicsWorld::remove(Collider& collider) {
    const std::unique_ptr<Proxy> proxy(std::exchange(collider.proxy, nullptr));
    for (const Proxy::Touch& touch : proxy->touching) forgetTouch(*touch.other, *proxy);
    if (proxy->isStale) std::erase(stale, proxy.get());
    broadPhase.remove(*proxy);
}

void PhysicsWorld::add(Rigidbody& body) {
    // Kept in order of id, so that the order in which bodies advance does not depend on when they
    // were switched on.
    bodies.insert(std::ranges::upper_bound(bodies, body.id(), {}, &Rigidbody::id), &body);
    rebindBeneath(body.object());
}

void PhysicsWorld::remove(Rigidbody& body) {
    std::erase(bodies, &body);
    rebindBeneath(body.object());
}

void PhysicsWorld::rebindBeneath(const Object& object) {
    for (Collider* collider : object.getAllInChildren<Collider>()) {
        if (collider->proxy) collider->onReparented();
    }
}

void PhysicsWorld::markStale(Proxy& proxy) {
    // However often it is marked, a proxy stands in the queue once until the next refresh.
    if (!std::exchange(proxy.isStale, true)) stale.push_back(&proxy);
}

void PhysicsWorld::refresh() {
    // Refreshing a proxy must not mark any as stale, for that would grow the list during this
    // walk.
    for (Proxy* proxy : stale) refresh(*proxy);
    stale.clear();
}

void PhysicsWorld::refresh(Proxy& proxy) {
    const Object& object = proxy.collider.object();
    Mat4 matrix = object.worldMatrix();
    // Puts the collider's centre, given in the object's own space, where the object's origin was.
    matrix[3] = matrix * glm::vec4(proxy.collider.center, 1);
    proxy.isStale = false;
    // A proxy that has to look up its body goes on to the broad phase even if its matrix is
    // unchanged.
    if (std::exchange(proxy.needsBody, false)) {
        proxy.body = bodyOf(&object);
    } else if (matrix == proxy.volume.matrix) {
        return;
    }
    proxy.volume = Volume(proxy.shape, matrix);
    const Bounds& bounds = proxy.volume.bounds;
    const bool hasSize = matrix[0] != glm::vec4(0) || matrix[1] != glm::vec4(0) || matrix[2] != glm::vec4(0);
    // An infinity or NaN in either corner carries through into the product, so one test covers
    // both corners.
    proxy.isVoid = !hasSize || !std::isfinite(dot(bounds.min, bounds.max));
    if (proxy.isVoid) proxy.volume.bounds = {};
    broadPhase.move(proxy);
}

std::vector<Proxy*> PhysicsWorld::near(const Bounds& bounds, uint32_t layers) {
    refresh();
    return broadPhase.near(bounds, layers);
}

std::vector<Proxy*> PhysicsWorld::solidsNear(const Bounds& bounds, uint32_t layers, const Object& own) {
    std::vector<Proxy*> solids = near(bounds, layers);
    std::erase_if(solids,
                  [&](const Proxy* proxy) { return !proxy->isSolid() || proxy->collider.object().isWithin(own); });
    return solids;
}

std::vector<Proxy*> PhysicsWorld::proxiesOf(const Rigidbody& body) {
    refresh();
    std::vector<Proxy*> proxies;
    for (const Collider* collider : body.object().getAllInChildren<Collider>()) {
        Proxy* proxy = collider->proxy;
        // A collider further down may belong to a nearer body, so being beneath this one is not
        // enough.
        if (proxy && proxy->body == &body && !proxy->isVoid) proxies.push_back(proxy);
    }
    return proxies;
}

std::optional<Impact> PhysicsWorld::sweepAmongSolids(const Volume& volume, Vec3 motion, uint32_t layers,
                                                     const Object& own) {
    std::optional<Impact> earliest;
    for (const Proxy* solid : solidsNear(volume.bounds.swept(motion), layers, own)) {
        const auto impact = sweep(volume, motion, solid->volume);
        // A fraction of 0 is a solid that the volume is in from the start. Kept, it would come
        // before everything farther along the way.
        if (impact && impact->fraction > 0) keepEarlier(earliest, impact);
    }
    return earliest;
}

std::optional<Impact> PhysicsWorld::sweepBody(const Rigidbody& body, Vec3 motion, bool withTriggers) {
    std::optional<Impact> earliest;
    for (const Proxy* proxy : proxiesOf(body)) {
        if (!withTriggers && !proxy->isSolid()) continue;
        keepEarlier(earliest, sweepAmongSolids(proxy->volume, motion, proxy->layersMet, body.object()));
    }
    return earliest;
}

Vec3 PhysicsWorld::wayOutOfSolids(const Volume& volume, uint32_t layers, const Object& own) {
    Vec3 way(0);
    for (const Proxy* solid : solidsNear(volume.bounds, layers, own)) keepLonger(way, wayOut(volume, solid->volume));
    return way;
}

// Contacts are found before the bodies are pushed out, while they still overlap what they ran
// into. Listeners come last, when the bodies have reached their places for this step.
void PhysicsWorld::step() {
    ++steps;
    for (Rigidbody* body : bodies) body->advance();
    findContacts();

    // A body is listed once for each solid pair that it is in. Sorting brings its entries together
    // for unique() and settles the order of the pushes.
    std::ranges::sort(pressed, {}, &Rigidbody::id);
    pressed.erase(std::unique(pressed.begin(), pressed.end()), pressed.end());
    for (Rigidbody* body : pressed) pushOut(*body);
    pressed.clear();

    // By time first: a shot that has crossed two enemies spends itself on the nearer.
    std::ranges::sort(begun, {}, [](const Contact& contact) {
        return std::tuple(contact.time, contact.first.collider->id(), contact.second.collider->id());
    });
    for (const Contact& contact : begun) {
        report(contact.first, contact.second);
        report(contact.second, contact.first);
    }
    begun.clear();
}

void PhysicsWorld::findContacts() {
    refresh();
    const std::vector<Proxy*>& moved = broadPhase.takeMoved();
    // All flights must be measured before the first pair is examined, since the time of meeting
    // depends on both.
    for (Proxy* proxy : moved) measureFlight(*proxy);
    for (auto [first, second] : broadPhase.findPairs()) {
        // This also drops pairs without any body, as both pointers are then null.
        if (first->body == second->body) continue;
        // By layer before age, so that how a hit turns out does not depend on how long a shot has been in the pool.
        if (std::pair(second->layerBit, first->id) > std::pair(first->layerBit, second->id)) std::swap(first, second);
        examine(*first, *second);
    }
    for (Proxy* proxy : moved) {
        // A touch that was not seen in this step is over. The partner may not have moved and so
        // would not get its turn here, which is why its record goes too. Where neither moved, the
        // touch stays.
        std::erase_if(proxy->touching, [&](const Proxy::Touch& touch) {
            if (touch.lastSeen != steps) forgetTouch(*touch.other, *proxy);
            return touch.lastSeen != steps;
        });
    }
}

void PhysicsWorld::examine(Proxy& first, Proxy& second) {
    const bool isTouching = touches(first.volume, second.volume);
    const bool areSolid = first.isSolid() && second.isSolid();
    // Stands before the return for known touches: a body is pushed out in every step that it is in
    // a solid, but the contact is reported only when it begins.
    if (isTouching && areSolid) {
        for (Rigidbody* body : {first.body, second.body}) {
            if (body && !body->isKinematic) pressed.push_back(body);
        }
    }
    if (Proxy::Touch* known = findTouch(first, second)) {
        // A touch is in both lists or in neither, so the second search finds it as well.
        if (isTouching) known->lastSeen = findTouch(second, first)->lastSeen = steps;
        return;
    }
    // Solids meet only if they touch at the end of the step, and so get the time 1.
    const std::optional<float> met = areSolid ? std::nullopt : timeOfMeeting(first, second);
    if (!isTouching && !met) return;
    begun.push_back({met.value_or(1), {&first.collider, first.serial}, {&second.collider, second.serial}});
    // The two have flown through each other. That is reported, but not kept as a touch, so another
    // crossing counts anew.
    if (!isTouching) return;
    first.touching.push_back({&second, steps});
    second.touching.push_back({&first, steps});
}

// Deepest first, so that a walker is lifted over the seam between two pieces of ground rather than stopped by it.
void PhysicsWorld::pushOut(Rigidbody& body) {
    for (int push = 0; push < mostPushes; ++push) {
        Vec3 way(0);
        for (const Proxy* proxy : proxiesOf(body)) {
            if (proxy->isSolid()) keepLonger(way, wayOutOfSolids(proxy->volume, proxy->layersMet, body.object()));
        }
        // Less than a tenth of the skin, 0.001, is not worth a push. This also keeps a zero vector
        // from being normalized.
        if (length(way) < contactSkin / 10) return;
        body.object().moveBy(way);
        body.bounceOff(normalized(way));
    }
}

// Null once the collider is gone or switched off. If it was switched off and on again, its new
// proxy has another serial, and the old contact no longer counts.
Proxy* PhysicsWorld::Side::proxy() const {
    return collider && collider->proxy && collider->proxy->serial == serial ? collider->proxy : nullptr;
}

void PhysicsWorld::report(const Side& to, const Side& about) {
    // Asked again before each component, since the one before may have switched off either
    // collider.
    const auto isOn = [&] { return to.proxy() && about.proxy(); };
    if (!isOn()) return;
    Object* const own = &to.collider->object();
    const Rigidbody* body = to.proxy()->body;
    const bool areSolid = to.proxy()->isSolid() && about.proxy()->isSolid();
    // The body's object hears of it too, but not twice if it carries the collider itself.
    for (Object* listener : {own, body && &body->object() != own ? &body->object() : nullptr}) {
        // By index: a listener may add components.
        for (size_t i = 0; listener && i < listener->components().size() && isOn(); ++i) {
            Component& component = *listener->components()[i];
            if (!component.isRunning()) continue;
            if (areSolid) {
                component.onCollision(*about.collider);
            } else {
                component.onTrigger(*about.collider);
            }
        }
    }
}

}  // namespace engine
