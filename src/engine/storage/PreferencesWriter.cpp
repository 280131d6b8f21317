/*
 * Passes batches from the calling thread to one background thread through a single slot, and
 * brings each result back through a second one. One mutex guards both slots and the flags, and one
 * condition variable wakes either side. An exception from the file comes back as data in the
 * outcome, together with the batch.
 */
#include "engine/storage/PreferencesWriter.h"

#include "engine/core/Check.h"

namespace engine {

PreferencesWriter::PreferencesWriter(std::unique_ptr<PreferencesFile> file)
    : _file(std::move(file)), _thread([this] { Run(); }) {}

PreferencesWriter::~PreferencesWriter() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _signal.notify_all();
    _thread.join();
}

void PreferencesWriter::Hand(PreferenceChanges batch) {
    {
        const std::scoped_lock lock(_mutex);
        Check(Idle(), "A batch of preferences was handed over before the one before it was written");
        _batch = std::move(batch);
        // An outcome that nobody has collected is dropped here, along with any failed batch inside
        // it.
        _outcome.reset();
    }
    _signal.notify_all();
}

std::optional<WriteOutcome> PreferencesWriter::Wait() {
    std::unique_lock lock(_mutex);
    _signal.wait(lock, [this] { return Idle(); });
    return std::exchange(_outcome, std::nullopt);
}

std::optional<WriteOutcome> PreferencesWriter::Poll() {
    const std::scoped_lock lock(_mutex);
    return Idle() ? std::exchange(_outcome, std::nullopt) : std::nullopt;
}

void PreferencesWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        // A batch in hand counts before _stopping, so the loop ends only when the slot is empty.
        _signal.wait(lock, [this] { return _batch || _stopping; });
        if (!_batch) {
            return;
        }
        const PreferenceChanges batch = *std::exchange(_batch, std::nullopt);
        // Set before the unlock: the slot is empty by now, and Idle would otherwise be true during
        // the write.
        _writing = true;
        lock.unlock();
        WriteOutcome outcome = Write(batch);
        lock.lock();
        _outcome = std::move(outcome);
        _writing = false;
        _signal.notify_all();
    }
}

WriteOutcome PreferencesWriter::Write(const PreferenceChanges& batch) {
    try {
        _file->Write(batch);
        return {};
    } catch (const std::exception& error) {
        // Whatever went wrong, the batch goes back to be tried again rather than be lost.
        return {.written = false, .unwritten = batch, .error = error.what()};
    }
}

} // namespace engine
