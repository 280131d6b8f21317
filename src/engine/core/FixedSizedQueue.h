#pragma once

#include <deque>
#include <mutex>
#include <vector>

namespace engine {

/// Keeps the latest entries, up to a limit. Safe to use from several threads.
template <class T>
class FixedSizedQueue {
public:
    explicit FixedSizedQueue(int limit = 0) : _limit(limit) {}

    int Limit() const {
        const std::scoped_lock lock(_mutex);
        return _limit;
    }
    /// Takes effect at the next Enqueue.
    void SetLimit(int limit) {
        const std::scoped_lock lock(_mutex);
        _limit = limit;
    }

    void Enqueue(T entry) {
        const std::scoped_lock lock(_mutex);
        _entries.push_back(std::move(entry));
        while (!_entries.empty() && std::ssize(_entries) > _limit) {
            _entries.pop_front();
        }
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        _entries.clear();
    }

    /// A snapshot, oldest first.
    std::vector<T> GetReadOnlyCollection() const {
        const std::scoped_lock lock(_mutex);
        return {_entries.begin(), _entries.end()};
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _entries;
    int _limit;
};

} // namespace engine
