#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

/// Which of the per-tick moments a behaviour class has its own code for: the scene calls a moment only
/// on objects with a behaviour that has it, and so does not visit every puff of dust twice a frame.
/// Likewise the physics tracks the touches of a collider that is always a trigger only where one of the two
/// objects hears them.
struct Moments {
    bool fixedUpdate = true;
    bool update = true;
    bool triggerEnter = true;
};

/// Behaviour classes by the name content uses for them, and the settings key that switches the music.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;
    /// Turns an instance of the class back into a new one, in its own memory (for objects made again).
    using Renewal = void (*)(Behaviour&);

    template <class T>
    void add(const std::string& className) {
        // A moment that neither T nor a base between it and Behaviour overrides is Behaviour's own no-op.
        constexpr Moments moments{!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>,
                                  !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>,
                                  !std::is_same_v<decltype(&T::onTriggerEnter), void (Behaviour::*)(Collider&)>};
        Renewal renewal = nullptr;
        // Made anew where it stands: nothing may throw between the old one's end and the new one's start.
        if constexpr (std::is_nothrow_default_constructible_v<T>)
            renewal = [](Behaviour& old) {
                T& instance = static_cast<T&>(old);
                instance.~T();
                ::new (static_cast<void*>(&instance)) T();
            };
        addFactory(
            className, [] { return std::make_unique<T>(); }, moments, renewal);
    }
    /// Registering a name twice is a programming error. Without `moments`, every moment is called; without
    /// a renewal, objects with the class are never made again from their memory.
    void addFactory(const std::string& className, Factory factory, Moments moments = {}, Renewal renewal = nullptr);

    bool contains(const std::string& className) const { return entries_.count(className) != 0; }
    /// Every registered class name, sorted.
    std::vector<std::string> classNames() const;
    /// A new instance, or null for an unknown name.
    std::unique_ptr<Behaviour> create(const std::string& className) const;
    /// The moments of a registered class (all of them for an unknown name).
    Moments moments(const std::string& className) const;
    /// How an instance of the class is made new again, or null (an unknown name, or a class that cannot be).
    Renewal renewal(const std::string& className) const;

    /// The settings key whose value switches the music: it plays while the key is missing or 1. Empty (the
    /// default): music always plays.
    void setMusicSwitch(const std::string& key) { musicSwitch_ = key; }
    const std::string& musicSwitch() const { return musicSwitch_; }

private:
    struct Entry {
        Factory factory;
        Moments moments;
        Renewal renewal;
    };
    std::unordered_map<std::string, Entry> entries_;  // looked up at every object made
    std::string musicSwitch_;
};

}  // namespace engine
