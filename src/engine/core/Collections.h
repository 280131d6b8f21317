#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <ranges>
#include <vector>

/// Picks and shuffles for any list with an index. Chance comes from the game's generator unless one is given.
namespace engine {

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::ranges::size(list));
}

/// The list must not be empty. An index outside it gives the nearer end.
template <class List>
decltype(auto) GetClamped(const List& list, int index) {
    Check(CountOf(list) > 0, "An element was asked of an empty list");
    return list[std::clamp(index, 0, CountOf(list) - 1)];
}

/// Wraps round past the end. Any negative index gives the last element, and an empty list an empty value.
template <class List>
std::ranges::range_value_t<List> GetLooped(const List& list, int index) {
    if (CountOf(list) == 0) {
        return {};
    }
    return list[index < 0 ? CountOf(list) - 1 : index % CountOf(list)];
}

/// The list must not be empty.
template <class List>
decltype(auto) GetRandom(const List& list, Generator& random = Random::Shared()) {
    return GetClamped(list, random.Range(0, CountOf(list)));
}

/// The same seed always picks the same index from lists of one length.
template <class List>
decltype(auto) GetRandom(const List& list, int seed) {
    Generator random(seed);
    return GetRandom(list, random);
}

/// Removes one element at random and returns it. The list must not be empty.
template <class T>
T TakeRandom(std::vector<T>& list, Generator& random = Random::Shared()) {
    Check(!list.empty(), "An element was asked of an empty list");
    const auto place = list.begin() + random.Range(0, CountOf(list));
    T taken = std::move(*place);
    list.erase(place);
    return taken;
}

/// Fisher-Yates, in place. Unlike std::shuffle it gives the same order with every standard library.
template <class List>
List& Shuffle(List& list, Generator& random = Random::Shared()) {
    for (int i = CountOf(list) - 1; i > 0; --i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + random.Range(0, i + 1));
    }
    return list;
}

/// A copy in random order.
template <class List>
auto GetRandoms(const List& list, Generator& random = Random::Shared()) {
    std::vector<std::ranges::range_value_t<List>> copy(std::begin(list), std::end(list));
    Shuffle(copy, random);
    return copy;
}

/// The position of the first element that `matches`, or -1.
template <class List, class Predicate>
int IndexOf(const List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace engine
