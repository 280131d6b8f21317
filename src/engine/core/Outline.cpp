/*
 * Turns indented text into a tree of lines, and reads the words of one line through a cursor.
 * Parse goes row by row: SplitWords cuts the row into words, and FindParent uses the indentation
 * to pick the open line that it belongs to. Bad input ends in Outline::Reject, which throws with
 * the file and line number, so Parse sets both before it splits a row.
 */
#include "engine/core/Outline.h"

#include "engine/core/Assets.h"
#include "engine/core/Parse.h"

#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

constexpr std::string_view BLANKS = " \t\r";

/// Takes `text` up to the first of `stops`, which stays.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    // When no stop is found, substr takes everything and `text` ends up empty; callers use that to
    // notice a missing stop.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// Quotes count only at the start of a word: a"b is one word, while "a"b gives two. A pair of
// quotes with nothing between them gives an empty word.
std::vector<std::string> SplitWords(std::string_view text, const Outline& line) {
    std::vector<std::string> words;
    while (text.find_first_not_of(BLANKS) != std::string_view::npos) {
        text.remove_prefix(text.find_first_not_of(BLANKS));
        if (text.starts_with('"')) {
            text.remove_prefix(1);
            words.emplace_back(TakeUntil(text, "\""));
            // TakeUntil leaves the closing quote in place, so an empty rest means there was none.
            if (text.empty()) {
                line.Reject("a quote is never closed");
            }
            text.remove_prefix(1);
            continue;
        }
        const std::string_view word = TakeUntil(text, BLANKS);
        // After `sky`, the word #9fdcff is kept as a value, while a lone # ends the row. A quoted
        // # never gets this far.
        if (word == "#" || (word.starts_with('#') && words.empty())) {
            break;
        }
        words.emplace_back(word);
    }
    return words;
}

/// A line that may still get children, and how far they are indented once it has one.
struct OpenLine {
    // Points into the children of the parent line. That vector can move its elements when it
    // grows, but FindParent has by then dropped the earlier siblings from the stack.
    Outline* line;
    int indent;
    int childIndent = -1;
};

Outline& FindParent(std::vector<OpenLine>& open, int indent, const Outline& line) {
    // The root's indent of -1 is below that of any row, so the stack never runs empty.
    while (indent <= open.back().indent) {
        open.pop_back();
    }
    // The first child sets the indent for its siblings. With a parent at 0 and a child at 4, a row
    // at 2 closes the child, finds 4 expected and is rejected.
    if (const int expected = std::exchange(open.back().childIndent, indent);
        expected >= 0 && expected != indent) {
        line.Reject("the indentation matches no line above");
    }
    return *open.back().line;
}

} // namespace

Outline Outline::Load(std::string_view file) {
    return Parse(Assets::Read(file), file);
}

Outline Outline::Parse(std::string_view text, std::string_view file) {
    Outline root;
    root._file = std::make_shared<const std::string>(file);
    std::vector<OpenLine> open{{&root, -1}};
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view row = TakeUntil(text, "\n");
        text.remove_prefix(text.empty() ? 0 : 1);
        Outline line;
        line._file = root._file;
        line._line = number;
        line._words = SplitWords(row, line);
        // Blank rows and comments are skipped before their indentation is looked at, yet they
        // still count as lines.
        if (!line._words.empty()) {
            // Counts characters, so a tab weighs as much as one space.
            const int indent = static_cast<int>(row.find_first_not_of(BLANKS));
            Outline& parent = FindParent(open, indent, line);
            open.push_back({&parent._children.emplace_back(std::move(line)), indent});
        }
    }
    return root;
}

const std::string& Outline::Key() const {
    static const std::string NONE;
    return _words.empty() ? NONE : _words.front();
}

Words Outline::Arguments() const {
    return Words(*this);
}

const Outline* Outline::Find(std::string_view key) const {
    const auto found = std::ranges::find(_children, key, &Outline::Key);
    return found == _children.end() ? nullptr : &*found;
}

const Outline& Outline::Require(std::string_view key) const {
    const Outline* found = Find(key);
    if (!found) {
        Reject(fmt::format("a line '{}' is missing", key));
    }
    return *found;
}

void Outline::Reject(std::string_view problem) const {
    // The root has line number 0, so a problem with the file as a whole is reported without a
    // line.
    throw AssetError(*_file, _line > 0 ? std::to_string(_line) : "", problem);
}

bool Words::AtNumber() const {
    return ParseFloat(Peek()).has_value();
}

std::string_view Words::Peek() const {
    return AtEnd() ? std::string_view("") : _line->_words[_next];
}

bool Words::Accept(std::string_view word) {
    // AtEnd is asked separately because Peek gives the same empty text for the end and for an
    // empty quoted word.
    const bool matches = !AtEnd() && Peek() == word;
    _next += matches;
    return matches;
}

const std::string& Words::Word() {
    if (AtEnd()) {
        RejectNext("a word");
    }
    // The reference is to the string inside the Outline, so it stays good while the cursor moves
    // on.
    return _line->_words[_next++];
}

float Words::Number() {
    // Checked before the word is taken, so that RejectNext can still quote the offending word.
    // Integer and HexColor do the same.
    if (!AtNumber()) {
        RejectNext("a number");
    }
    return *ParseFloat(Word());
}

int Words::Integer() {
    if (!ParseInt(Peek())) {
        RejectNext("a whole number");
    }
    return *ParseInt(Word());
}

Vec2 Words::Vector2() {
    // Braces guarantee evaluation from left to right; as arguments in parentheses, the calls could
    // run in another order and swap x and y.
    return Vec2{Number(), Number()};
}

Vec3 Words::Vector3() {
    return Vec3{Number(), Number(), Number()};
}

Color Words::HexColor() {
    if (!Color::Parse(Peek())) {
        RejectNext("a colour such as #ff8800");
    }
    return *Color::Parse(Word());
}

int Words::OneOf(std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (Accept(names[i])) {
            return static_cast<int>(i);
        }
    }
    // Throws, so no return is needed after it.
    RejectNext(fmt::format("one of {}", fmt::join(names, ", ")));
}

void Words::End() const {
    if (!AtEnd()) {
        RejectNext("the end of the line");
    }
}

void Words::RejectNext(std::string_view expected) const {
    Reject(AtEnd() ? fmt::format("expected {} before the end of the line", expected)
                   : fmt::format("expected {}, not '{}'", expected, Peek()));
}

} // namespace engine
