#pragma once

#include "engine/storage/PreferencesFile.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// How a batch went. A failed one is handed back.
struct WriteOutcome {
    bool written = true;
    PreferenceChanges unwritten;
    std::string error;
};

/// Writes batches of changes to the file on a thread of its own, each in one transaction and in the order
/// they were handed over. It holds one batch at a time, so a kill loses no more than the last one handed
/// over: a batch waits for the one before it. Only the writer's thread touches the file once it has started.
class PreferencesWriter {
public:
    explicit PreferencesWriter(std::unique_ptr<PreferencesFile> file);
    /// Writes the batch in hand, then stops.
    ~PreferencesWriter();
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;

    /// Only when the writer is idle, that is after Wait or a Poll that gave an outcome.
    void Hand(PreferenceChanges batch);
    /// Until the batch in hand is on the disk or has failed. Nothing when no batch was handed over since.
    std::optional<WriteOutcome> Wait();
    /// The same, without waiting: nothing while a batch is still being written.
    std::optional<WriteOutcome> Poll();

private:
    bool Idle() const { return !_batch && !_writing; }
    void Run();
    WriteOutcome Write(const PreferenceChanges& batch);

    std::unique_ptr<PreferencesFile> _file;
    std::mutex _mutex;
    std::condition_variable _signal;
    // Under the mutex: a batch moves from _batch to the writer, which sets _writing until its outcome is in.
    std::optional<PreferenceChanges> _batch;
    bool _writing = false;
    std::optional<WriteOutcome> _outcome;
    bool _stopping = false;
    /// Last, so that it starts after everything it uses and is joined before they go.
    std::thread _thread;
};

} // namespace engine
