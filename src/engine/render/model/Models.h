#pragma once

#include "engine/core/Outline.h"
#include "engine/core/Service.h"
#include "engine/render/model/Model.h"

#include <map>

namespace engine {

/// The models of assets/models, by name; README.md there describes their language. A file is parsed when one
/// of its models is first asked for. Whatever is missing or broken throws AssetError.
class Models : public Service<Models> {
public:
    static bool Has(std::string_view name);
    static SharedModel Find(std::string_view name);
    /// In the order written. `file` is named as for Assets; without one, every model there is.
    static std::vector<std::string> Names(std::string_view file = "");
    /// A colour as a model would write it: "grass", "grass*0.9", "#ff8800".
    static Color NamedColor(std::string_view name);
    /// Adds the models of a text, as if it were a file of that name.
    static void Define(std::string text, const std::string& file);

private:
    friend class ModelReader;

    struct File {
        std::string text;
        std::optional<Outline> outline;
        std::vector<std::string> names;
    };
    struct Entry {
        std::string file;
        SharedModel model;
    };

    /// The library, once it has looked through the files for their models' names.
    static Models& Indexed();
    void Index(std::string text, const std::string& file);
    const Outline& Parsed(const std::string& file);
    const Outline& Source(std::string_view name);
    /// The palette of `file` comes before the shared one.
    std::optional<Paint> FindPaint(std::string_view word, const std::string& file);

    bool _indexed = false;
    std::map<std::string, File, std::less<>> _files;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace engine
