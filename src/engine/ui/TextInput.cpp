/*
 * Edits one string through a byte offset for the caret. While editing, OnUpdate inserts what was
 * typed, applies at most one editing key, redraws through Show and raises Changed if the text
 * differs; then it looks for a reason to end. The offset must stay on a character boundary within
 * _text, since inserting, erasing and placing the caret start from it.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine::ui {
namespace {

constexpr float MARGIN = 16;
constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 1;
constexpr float PLACEHOLDER_ALPHA = 0.4f;

bool IsPrintable(char32_t code) {
    return code >= ' ' && (code < 0x7F || code > 0x9F) && code != utf8::REPLACEMENT;
}

} // namespace

void TextInput::Build() {
    Widget::Build();
    _placeholder = Object().AddChild<Label>("placeholder", _placeholderText, _style).Fill({MARGIN, 0});
    _placeholder->SetAlpha(PLACEHOLDER_ALPHA);
    _label = Object().AddChild<Label>("text", "", _style).Literal().Fill({MARGIN, 0});
    _caret = _label->Object().AddChild<Image>("caret", Sprite::Solid(_style.color));
    _caret->Sized(CARET_WIDTH, _style.size);
    Show();
}

void TextInput::SetText(std::string text) {
    _text = std::move(text);
    _caretOffset = _text.size();
    Show();
}

void TextInput::BeginEdit() {
    _editing = IsRunning();
    _caretOffset = _text.size();
    Show();
}

void TextInput::EndEdit() {
    // The flag drops before the event, so a handler that calls EndEdit again changes nothing.
    if (std::exchange(_editing, false)) {
        Show();
        EditEnded.Fire(std::string(_text));
    }
}

void TextInput::OnClick(const PointerEvent& event) {
    if (!_editing) {
        BeginEdit();
        return;
    }
    const Rect& rect = _label->GetRect();
    // ToLocal counts from the pivot, so taking off the area's minimum makes the point count from
    // the lower left corner.
    _caretOffset = _label->Layout().OffsetAt(rect.ToLocal(event.position) - rect.LocalArea().min);
}

void TextInput::OnUpdate() {
    if (!_editing) {
        return;
    }
    const std::string before = _text;
    Insert(Input::TypedText());
    ApplyKeys();
    Show();
    if (_text != before) {
        Changed.Fire(std::string(_text));
    }
    const bool tappedAway = Input::WasPointerPressed() && !GetRect().Contains(Input::PointerPosition());
    // Checked last, so text typed in the same frame as Enter is still inserted and reported.
    if (tappedAway || Input::WasKeyPressed(Key::Enter) || Input::WasBackPressed() || !IsInteractable()) {
        EndEdit();
    }
}

void TextInput::Insert(std::string_view typed) {
    // The limit counts characters but the caret counts bytes: a typed two-byte character adds one
    // to the length and two to the caret.
    for (std::size_t offset = 0; offset < typed.size() && utf8::Length(_text) < _maxLength;) {
        const std::size_t start = offset;
        if (IsPrintable(utf8::Next(typed, offset))) {
            _text.insert(_caretOffset, typed.substr(start, offset - start));
            _caretOffset += offset - start;
        }
    }
}

void TextInput::ApplyKeys() {
    // Both neighbours are found before an erase shifts the text. At the end of the text nextLength
    // is 0, so Delete and Right do nothing.
    const std::size_t previous = utf8::Previous(_text, _caretOffset);
    const std::size_t nextLength = utf8::Prefix(std::string_view(_text).substr(_caretOffset), 1).size();
    if (Input::WasKeyPressed(Key::Backspace)) {
        _text.erase(previous, _caretOffset - previous);
        _caretOffset = previous;
    } else if (Input::WasKeyPressed(Key::Delete)) {
        _text.erase(_caretOffset, nextLength);
    } else if (Input::WasKeyPressed(Key::Left)) {
        _caretOffset = previous;
    } else if (Input::WasKeyPressed(Key::Right)) {
        _caretOffset += nextLength;
    }
}

void TextInput::Show() {
    // The text goes in first, since the caret's place below is read from the label's layout.
    _label->SetText(_text);
    _placeholder->SetEnabled(_text.empty() && !_editing);
    _caret->SetEnabled(_editing && std::fmod(Time::UnscaledNow(), BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (_editing) {
        _caret->At(LEFT, {_label->Layout().CaretAt(_caretOffset).min.x, 0});
    }
}

} // namespace engine::ui
