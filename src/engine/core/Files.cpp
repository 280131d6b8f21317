/*
 * Reads and writes whole files and owns a scratch folder. ReplaceFile lets WriteThrough put the
 * new contents on disk beside the target and only then renames. Failures come back as values,
 * except in the constructor of TemporaryFolder, which throws.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteThrough(const fs::path& path, std::string_view contents) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The chain stops at the first failing call, so errno still tells of that call. fflush must
    // come before fsync, which knows nothing of bytes still in the stdio buffer.
    const bool written = file &&
                         std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 16384> chunk;
    // fread gives 0 both at the end and on an error; ferror tells them apart below.
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        contents.append(chunk.data(), count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(contents));
}

std::error_code ReplaceFile(const fs::path& file, std::string_view contents) {
    const fs::path temporary = file.native() + ".tmp";
    std::error_code error = WriteThrough(temporary, contents);
    if (!error) {
        fs::rename(temporary, file, error);
    }
    if (error) {
        // A separate code, so that cleaning up cannot overwrite the error to be returned.
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X in place, so afterwards `pattern` holds the real name.
    std::string pattern = fs::temp_directory_path() / "data-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(LastError(), "Cannot make a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
