#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Words;

/// One line of a data file, with the lines indented below it. The file itself is a line without words.
///
///     map harbour "Old Harbour"     # a comment
///       sky #9fdcff
///       block market at 40 -20
///         stall fish
///
/// Words are parted by spaces; quotes keep spaces in one. A comment starts at a `#` that begins its line or
/// has a space after it. Every failure is an AssetError that names the file and the line.
class Outline {
public:
    /// Reads a file of the Assets.
    static Outline Load(std::string_view file);
    static Outline Parse(std::string_view text, std::string_view file);

    /// The first word.
    const std::string& Key() const;
    /// Reads the words after the first.
    Words Arguments() const;
    const std::vector<Outline>& Children() const { return _children; }
    /// The first child with that key, if any.
    const Outline* Find(std::string_view key) const;
    /// The first child with that key, which must be there.
    const Outline& Require(std::string_view key) const;

    const std::string& File() const { return *_file; }
    int LineNumber() const { return _line; }
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    friend class Words;

    std::shared_ptr<const std::string> _file;
    int _line = 0;
    std::vector<std::string> _words;
    std::vector<Outline> _children;
};

/// Takes the words of a line from left to right. The line must outlive it.
class Words {
public:
    explicit Words(const Outline& line) : _line(&line) {}

    bool AtEnd() const { return _next >= _line->_words.size(); }
    bool AtNumber() const;
    /// The next word without taking it; empty at the end.
    std::string_view Peek() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    const std::string& Word();
    float Number();
    /// The next word if it is a number; otherwise takes nothing.
    float NumberOr(float fallback) { return AtNumber() ? Number() : fallback; }
    int Integer();
    Vec2 Vector2();
    Vec3 Vector3();
    /// Written as Color::Parse reads it.
    Color HexColor();
    /// Takes a word that must be one of `names`, and gives its place among them.
    int OneOf(std::span<const std::string_view> names);

    /// Rejects the line if any word is left.
    void End() const;
    [[noreturn]] void Reject(std::string_view problem) const { _line->Reject(problem); }

private:
    [[noreturn]] void RejectNext(std::string_view expected) const;

    const Outline* _line;
    std::size_t _next = 1;
};

} // namespace engine
