/*
 * Finds models by name and builds them as late as it can. The first call scans the folder's files
 * for names alone; a file is parsed when a source or colour from it is needed, and a model is read
 * when it is first found, then kept. Public calls go through Indexed, so the names are there
 * before any lookup. Reading a model comes back here for the sources it uses and for its paints.
 */
#include "engine/render/model/Models.h"

#include "engine/core/Assets.h"
#include "engine/core/Parse.h"
#include "engine/render/model/ModelReader.h"

#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

const std::string FOLDER = "models";
const std::string SHARED_PALETTE = "models/palette.models";

/// Finds the names without parsing the file, most of which no scene will ever need.
std::vector<std::string> ModelNames(std::string_view text) {
    constexpr std::string_view KEY = "model ";
    std::vector<std::string> names;
    for (auto at = text.find(KEY); at != std::string_view::npos; at = text.find(KEY, at + 1)) {
        const std::size_t start = text.find_first_not_of(' ', at + KEY.size());
        // Counts a match only at the start of a line, which passes over indented lines and the
        // same letters in mid-line.
        if ((at == 0 || text[at - 1] == '\n') && start != std::string_view::npos) {
            // At the end of the text npos - start is more than is left, and substr stops there.
            names.emplace_back(text.substr(start, text.find_first_of(" \t\r\n", start) - start));
        }
    }
    return names;
}

std::optional<Color> FindInPalette(const Outline& file, std::string_view name) {
    // A file may hold several palettes; the first with the name wins.
    for (const Outline& block : file.Children()) {
        if (const Outline* entry = block.Key() == "palette" ? block.Find(name) : nullptr) {
            return entry->Arguments().HexColor();
        }
    }
    return std::nullopt;
}

/// Takes "*0.8" off the end of a colour's name.
float TakeShade(std::string_view& word) {
    const std::size_t star = word.find('*');
    const auto shade = star == std::string_view::npos ? std::nullopt : ParseFloat(word.substr(star + 1));
    if (shade) {
        // "grass*0.9" becomes "grass" and 0.9. If no number follows the star, the word stays whole
        // with a shade of 1.
        word = word.substr(0, star);
    }
    return shade.value_or(1);
}

} // namespace

bool Models::Has(std::string_view name) {
    return Indexed()._entries.contains(name);
}

SharedModel Models::Find(std::string_view name) {
    Models& library = Indexed();
    const auto entry = library._entries.find(name);
    if (entry == library._entries.end()) {
        throw AssetError(FOLDER, "", fmt::format("there is no model '{}'", name));
    }
    if (!entry->second.model) {
        // If reading throws, the slot stays empty and the next call tries again.
        entry->second.model = ModelReader(library).Read(library.Source(name));
    }
    return entry->second.model;
}

std::vector<std::string> Models::Names(std::string_view file) {
    std::vector<std::string> names;
    for (const auto& [path, contents] : Indexed()._files) {
        if (file.empty() || path == file) {
            names.insert(names.end(), contents.names.begin(), contents.names.end());
        }
    }
    return names;
}

Color Models::NamedColor(std::string_view name) {
    const std::optional<Paint> paint = Indexed().FindPaint(name, SHARED_PALETTE);
    if (!paint) {
        throw AssetError(SHARED_PALETTE, "", fmt::format("there is no colour '{}'", name));
    }
    return paint->color;
}

void Models::Define(std::string text, const std::string& file) {
    Indexed().Index(std::move(text), file);
}

Models& Models::Indexed() {
    Models& library = Get();
    if (!std::exchange(library._indexed, true)) {
        for (const std::string& file : Assets::List(FOLDER, ".models")) {
            library.Index(Assets::Read(file), file);
        }
    }
    return library;
}

void Models::Index(std::string text, const std::string& file) {
    std::vector<std::string> names = ModelNames(text);
    for (const std::string& name : names) {
        // Catches a name written twice in one file as well as in two.
        if (const auto [entry, isNew] = _entries.try_emplace(name, Entry{file}); !isNew) {
            throw AssetError(file, "",
                             fmt::format("a model '{}' is already in {}", name, entry->second.file));
        }
    }
    _files[file] = {.text = std::move(text), .names = std::move(names)};
}

const Outline& Models::Parsed(const std::string& file) {
    // Map nodes stay put, so outlines handed out earlier hold while other files are added.
    File& contents = _files[file];
    if (!contents.outline) {
        Outline outline = Outline::Parse(contents.text, file);
        for (const Outline& block : outline.Children()) {
            if (block.Key() != "model" && block.Key() != "palette") {
                block.Reject("expected 'model' or 'palette'");
            }
        }
        contents.outline = std::move(outline);
    }
    return *contents.outline;
}

const Outline& Models::Source(std::string_view name) {
    // Expects an indexed name: Find and ReadUse look it up before they ask.
    const Outline& file = Parsed(_entries.find(name)->second.file);
    for (const Outline& block : file.Children()) {
        if (block.Key() == "model" && block.Arguments().Peek() == name) {
            return block;
        }
    }
    // Reached if the scan for names saw a name that the parser reads differently.
    file.Reject(fmt::format("'{}' cannot be a model's name", name));
}

std::optional<Paint> Models::FindPaint(std::string_view word, const std::string& file) {
    const float shade = TakeShade(word);
    if (word == "tint") {
        return Paint::Tint(shade);
    }
    std::optional<Color> color = Color::Parse(word);
    for (const std::string* palette : {&file, &SHARED_PALETTE}) {
        // Looks no further once there is a colour, so a palette is parsed only if needed and
        // cannot override what Color::Parse accepts.
        color = color ? color : FindInPalette(Parsed(*palette), word);
    }
    // The alpha is set after shading, so a shade leaves the colour opaque.
    return color ? std::optional<Paint>((*color * shade).WithAlpha(1)) : std::nullopt;
}

} // namespace engine
