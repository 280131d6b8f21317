#pragma once

namespace engine {

/// A member of a record that is neither read nor written with it: a cache, or something derived.
template <class T>
struct Transient {
    mutable T value{};
};

} // namespace engine
