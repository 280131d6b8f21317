/*
 * Shows a stat table as a row of cells, where cell 0 stands for level 1 because the starting level
 * needs no purchase. The bar creates a fixed number of cells once; each refresh hides the surplus
 * and gives the others a status and a text. A cell turns its status into a fill colour and a
 * visible or hidden value, and stops its earlier colour and fade tweens before it applies a new
 * state.
 */
#include "progression/powerups/UpgradablePowerupsBar.h"

#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Color OFF_COLOR = theme::WELL;
constexpr Color NEXT_COLOR = theme::HIGHLIGHT;
constexpr Color UPGRADED_COLOR = theme::GREEN.base;
constexpr float CELL_HEIGHT = 30;
constexpr float COLOR_SECONDS = 0.2f;

} // namespace

void UpgradablePowerupBarCell::Build() {
    Tall(CELL_HEIGHT);
    _image = theme::AddPatch(*this, "fill", OFF_COLOR, 9);
    _text = theme::AddCaption(*this, "value", "", 16).Hidden();
}

std::string UpgradablePowerupBarCell::ShownText() const {
    return _text->Object().IsActiveSelf() ? _text->Text() : std::string();
}

void UpgradablePowerupBarCell::SetColor(Color color, bool animate) {
    // A colour tween still running would go on writing over the new colour.
    _colorTween.Kill();
    if (animate) {
        _colorTween = ui::TweenColor(*_image, color, COLOR_SECONDS);
    } else {
        _image->SetColor(color);
    }
}

void UpgradablePowerupBarCell::SetStatus(Status status, std::string value, bool animate) {
    // Taken before anything below changes the visibility, since a value that was already hidden
    // has nothing to fade out.
    const bool wasShown = _text->Object().IsActiveSelf();
    _status = status;
    // A fade that is stopped halfway leaves the text partly transparent, so the alpha is set back
    // to 1 below before the new status decides what to show.
    _textTween.Kill();
    _text->Object().SetLocalScale(1);
    _text->SetText(std::move(value));
    _text->SetAlpha(1);
    // Off takes its colour at once, even when animation is asked for.
    SetColor(status == OFF    ? OFF_COLOR
             : status == NEXT ? NEXT_COLOR
                              : UPGRADED_COLOR,
             animate && status != OFF);
    if (animate && status == UPGRADED && wasShown) {
        // The value the player just bought fades out as its cell fills.
        _textTween =
            ui::TweenAlpha(*_text, 0, COLOR_SECONDS).OnComplete(this, [this] { _text->SetVisible(false); });
        return;
    }
    _text->SetVisible(status == NEXT);
    if (animate && status == NEXT) {
        _textTween = ui::TweenAlpha(*_text, 1, COLOR_SECONDS).From(0);
        Tween::PunchScale(_text->Object(), Vec3(0.5f), 0.45f, 10, 1).OnComplete(this, [this] {
            _text->Object().SetLocalScale(1);
        });
    }
}

void UpgradablePowerupsBar::Build() {
    auto& row = theme::AddRow(*this, "cells", 4).Fill();
    row.Aligned(ui::LEFT);
    for (int i = 0; i < MAX_CELLS; ++i) {
        _cells.push_back(
            row.Object().AddChild<UpgradablePowerupBarCell>(fmt::format("level{}", i + 1)).Flexible());
    }
}

void UpgradablePowerupsBar::RefreshView(const std::vector<int>& stats, int current, const std::string& after,
                                        const std::string& before, bool animate) {
    using enum UpgradablePowerupBarCell::Status;
    for (int a = 0; a < MAX_CELLS; ++a) {
        UpgradablePowerupBarCell& cell = *_cells[a];
        // Cell a shows the stat at a + 1, so a table of 4 stats uses 3 cells, and a table with one
        // stat or none hides them all.
        const bool valid = a + 1 < std::ssize(stats);
        cell.SetVisible(valid);
        if (!valid) {
            continue;
        }
        // With stats 5, 7, 9 and 12 at level 1, cell 0 is upgraded, cell 1 is next with the 9, and
        // cell 2 is off with the 12 kept hidden. At level 3 all three are upgraded and none is
        // next.
        const auto status = a < current ? UPGRADED : a == current ? NEXT : OFF;
        cell.SetStatus(status, before + std::to_string(stats[a + 1]) + after, animate && status == NEXT);
    }
}

} // namespace game
