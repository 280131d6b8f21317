#pragma once

#include "engine/ui/Label.h"

namespace game {

/// One text on several labels.
class MultiRichText : public engine::Component {
public:
    explicit MultiRichText(std::vector<engine::Ref<engine::ui::Label>> texts) : _texts(std::move(texts)) {}

    void SetText(const std::string& text) {
        for (const auto& label : _texts) {
            label->SetText(text);
        }
    }

    /// An index that no label has is ignored.
    void SetColor(std::size_t index, engine::Color color) {
        if (index < _texts.size()) {
            _texts[index]->SetColor(color);
        }
    }

private:
    std::vector<engine::Ref<engine::ui::Label>> _texts;
};

} // namespace game
