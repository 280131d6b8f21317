#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A data file that is missing or broken. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view place, std::string_view problem);
};

/// The read-only data files, named relative to their folder: "models/city.models".
class Assets : public Service<Assets> {
public:
    explicit Assets(std::filesystem::path root) : _root(std::move(root)) {}

    /// The folder `../share/<name>` as seen from the running program.
    static std::filesystem::path BesideProgram(std::string_view name);

    static bool Has(std::string_view file);
    /// Throws AssetError.
    static std::string Read(std::string_view file);
    /// The files below `folder` whose names end in `extension`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    std::filesystem::path _root;
};

} // namespace engine
