/*
 * Finds, reads and lists data files below the root folder held by the shared Assets instance. Has
 * and List report trouble as false or as missing entries, while Read throws an AssetError.
 */
#include "engine/core/Assets.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

// An empty place drops its colon too: "a.txt:12: problem" becomes "a.txt: problem".
AssetError::AssetError(std::string_view file, std::string_view place, std::string_view problem)
    : std::runtime_error(fmt::format("{}{}{}: {}", file, place.empty() ? "" : ":", place, problem)) {}

fs::path Assets::BesideProgram(std::string_view name) {
    std::error_code ignored;
    // Removes the program's name and its folder, so /opt/game/bin/game leads to
    // /opt/game/share/<name>. If the link cannot be read, the result is the relative path
    // share/<name>.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / name;
}

bool Assets::Has(std::string_view file) {
    std::error_code ignored;
    return fs::is_regular_file(Get()._root / file, ignored);
}

std::string Assets::Read(std::string_view file) {
    auto contents = ReadFile(Get()._root / file);
    if (!contents) {
        throw AssetError(file, "", fmt::format("cannot be read from {}", Get()._root.string()));
    }
    return *std::move(contents);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    const fs::path& root = Get()._root;
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
        if (entry.path().native().ends_with(extension)) {
            files.push_back(entry.path().lexically_relative(root));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace engine
