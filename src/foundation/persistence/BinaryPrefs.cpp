/*
 * Keeps typed values in memory and writes them to their files together. The first access that
 * needs the copy builds it from all readable files, which also connects the save on quitting and
 * on losing focus. ForceSave writes each entry and, if all succeed, destroys the copy, so the next
 * access loads the files again. Pointers into the copy end with it.
 */
#include "foundation/persistence/BinaryPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/platform/Application.h"
#include "foundation/persistence/BinaryUtility.h"

namespace game {
namespace {

/// Listens for the moments to save for as long as there is something to save.
struct WorkingCopy : engine::Tracked {
    WorkingCopy() {
        engine::Application::Get().Quitting.Connect(this, BinaryPrefs::ForceSave);
        engine::Application::Get().FocusChanged.Connect(this, [](bool focused) {
            if (!focused) {
                BinaryPrefs::ForceSave();
            }
        });
    }

    // Read from the files and not through DataToSave: the holder is still empty during
    // construction, so that call would build copies without end.
    BinaryPrefs::Values values = BinaryPrefs::GetAll();
};

engine::Static<std::unique_ptr<WorkingCopy>> workingCopy;

} // namespace

bool BinaryPrefs::HasKey(std::string_view key, bool hardCheck) {
    return hardCheck ? BinaryUtility::Exists(key) : DataToSave().contains(key);
}

void BinaryPrefs::DeleteKey(std::string_view key) {
    BinaryUtility::Delete(key);
    // Erased from the copy as well, or the next ForceSave would write the file again.
    DataToSave().erase(std::string(key));
}

void BinaryPrefs::DeleteAll() {
    std::ranges::for_each(BinaryUtility::Keys(), BinaryUtility::Delete);
    // Dropped unsaved, since saving it would bring the deleted files back.
    workingCopy->reset();
    engine::Log::Info("Binary Prefs deleted");
}

void BinaryPrefs::ForceSave() {
    bool allWritten = true;
    for (const auto& [key, value] : DataToSave()) {
        allWritten &= BinaryUtility::Write(key, value);
    }
    if (allWritten) {
        workingCopy->reset();
    }
}

BinaryPrefs::Values BinaryPrefs::GetAll() {
    Values values;
    for (const std::string& key : BinaryUtility::Keys()) {
        if (std::optional<BinaryValue> value = BinaryUtility::Read(key)) {
            values.emplace(key, std::move(*value));
        }
    }
    return values;
}

void BinaryPrefs::SetObject(std::string_view key, const BinaryValue& value) {
    BinaryUtility::Write(key, value);
}

std::optional<BinaryValue> BinaryPrefs::GetObject(std::string_view key) {
    if (*workingCopy && HasKey(key)) {
        return DataToSave().find(key)->second;
    }
    return BinaryUtility::Read(key);
}

BinaryPrefs::Values& BinaryPrefs::DataToSave() {
    if (!*workingCopy) {
        workingCopy = std::make_unique<WorkingCopy>();
    }
    return (*workingCopy)->values;
}

void BinaryPrefs::Set(std::string_view key, BinaryValue value) {
    // A bad key is refused here; in the copy it would fail at each ForceSave and keep the copy
    // from being dropped.
    if (BinaryUtility::CheckKey(key)) {
        DataToSave().insert_or_assign(std::string(key), std::move(value));
    }
}

BinaryValue* BinaryPrefs::Find(std::string_view key, std::size_t typeIndex) {
    const auto held = DataToSave().find(key);
    if (held == DataToSave().end()) {
        return nullptr;
    }
    // The index is the position in BinaryValue: an int is 0 and a float 2, so GetInt on a saved
    // float ends here and gives its default.
    if (held->second.index() != typeIndex) {
        engine::Log::Error("The type saved on this key doesn't match.");
        return nullptr;
    }
    return &held->second;
}

} // namespace game
