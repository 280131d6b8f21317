#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::ui {

/// One line of text that the player edits after tapping it. Enter, or a tap elsewhere, ends the edit.
class TextInput : public Placeable<TextInput, Control> {
public:
    explicit TextInput(const TextStyle& style = {}, std::string placeholder = {})
        : _style(style), _placeholderText(std::move(placeholder)) {}

    /// By the player.
    Signal<const std::string&> Changed;
    Signal<const std::string&> EditEnded;

    const std::string& Text() const { return _text; }
    /// Raises nothing.
    void SetText(std::string text);
    /// In characters; it limits what is typed.
    TextInput& LimitedTo(std::size_t length) { return _maxLength = length, *this; }
    Label& TextLabel() const { return *_label; }
    Label& PlaceholderLabel() const { return *_placeholder; }

    bool IsEditing() const { return _editing; }
    void BeginEdit();
    void EndEdit();

protected:
    void Build() override;

private:
    void OnDisable() override { EndEdit(); }
    void OnUpdate() override;
    void OnClick(const PointerEvent& event) override;

    void ApplyKeys();
    void Insert(std::string_view typed);
    void Show();

    TextStyle _style;
    std::string _placeholderText;
    std::string _text;
    std::size_t _maxLength = 256;
    /// In bytes.
    std::size_t _caretOffset = 0;
    bool _editing = false;
    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Image> _caret;
};

} // namespace engine::ui
