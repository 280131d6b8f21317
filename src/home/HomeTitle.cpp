/*
 * Builds the logo twice, as an English word and a Chinese one, and on start leaves active only the
 * one that suits the language. AddWord walks a table of letters, turns each into a label or, for
 * an empty text, a drawn hole, then places, tilts and animates it. Ripple takes the placed height
 * as its resting point, so it has to come after the placing.
 */
#include "home/HomeTitle.h"

#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <span>

namespace game {

using namespace engine;

namespace {

struct Letter {
    /// Empty for the hole that stands in for an "o".
    std::string_view text;
    float size;
    /// Anticlockwise.
    float tilt;
    float lift;
    // Yellow shading to orange; otherwise white shading to pale blue.
    bool golden;
};

// Each of these characters takes three bytes in UTF-8, so index 2 gives bytes 6 to 8, the third
// character. The index must stay below 4: at 4 the view would be empty, which AddWord takes for a
// hole.
constexpr std::string_view ChineseLetter(std::size_t index) {
    constexpr std::size_t BYTES = 3;
    return std::string_view("吞吞小镇").substr(index * BYTES, BYTES);
}

constexpr std::array<Letter, 8> GULPTOWN{{{"G", 116, 7, 0, true},
                                          {"u", 100, 4, 2, true},
                                          {"l", 100, 2, 5, true},
                                          {"p", 100, 0, 7, true},
                                          {"t", 92, -1, 4, false},
                                          {"", 70, 0, -4, false},
                                          {"w", 92, -4, -1, false},
                                          {"n", 92, -7, -7, false}}};
constexpr std::array<Letter, 4> CHINESE{{{ChineseLetter(0), 104, 6, -4, true},
                                         {ChineseLetter(1), 104, 2, 4, true},
                                         {ChineseLetter(2), 92, -2, 2, false},
                                         {ChineseLetter(3), 92, -6, -6, false}}};

constexpr float RIPPLE_PERIOD = 4;
constexpr float RIPPLE_STEP = 0.07f;
constexpr float HOP_SECONDS = 0.16f;

ui::Rect& AddLetter(SceneObject& word, const Letter& letter) {
    TextStyle style = theme::OutlinedStyle(letter.size);
    style.bold = true;
    style.shadowOffset = {0, -0.09f};
    style.color = letter.golden ? Color::Hex(0xFFF27A) : WHITE;
    style.bottomColor = letter.golden ? Color::Hex(0xFF9410) : Color::Hex(0xB4E4FF);
    return word.AddChild<ui::Label>("letter", std::string(letter.text), style).GetRect();
}

ui::Rect& AddHole(SceneObject& word, float size) {
    // A size of 70 gives a rect of 66 by 70, a rim of 74 and a pit of 36.4.
    ui::Rect& hole = theme::AddRect(word, "hole").Sized(size - 4, size);
    const Shape rim{.radius = FULLY_ROUND,
                    .color = theme::RED.light,
                    .bottomColor = theme::RED.base,
                    .outline = 8,
                    .outlineColor = theme::NAVY,
                    .shadow = {theme::NAVY, {0, -8}, 1}};
    const Shape pit{
        .radius = FULLY_ROUND, .color = Color::Hex(0x43356E), .bottomColor = Color::Hex(0x0B0A20)};
    theme::AddIcon(hole, "rim", rim, size + 4);
    theme::AddIcon(hole, "pit", pit, size * 0.52f);
    ui::Image& house = theme::AddIcon(hole, "house", theme::Emoji("🏠"), size * 0.68f).At(4, size * 0.52f);
    house.Object().SetLocalRotation(FromEuler({0, 0, -24}));
    return hole;
}

void Ripple(ui::Rect& letter, int index) {
    const float rest = letter.AnchoredPosition().y;
    const float delay = 0.4f + RIPPLE_STEP * static_cast<float>(index);
    // A round lasts delay + 2 * 0.16 + (4 - delay) = 4.32 seconds whatever the index, so the
    // letters keep their spacing from round to round. With index 1 the first hop starts at 0.47 s,
    // with index 8 at 0.96 s.
    Sequence(letter)
        .AppendInterval(delay)
        .Append(ui::TweenAnchoredY(letter, rest + 12, HOP_SECONDS).Loops(2, Loop::Yoyo))
        .AppendInterval(RIPPLE_PERIOD - delay)
        .Loops(FOREVER);
}

SceneObject& AddWord(SceneObject& parent, std::string name, std::span<const Letter> letters) {
    SceneObject& word = theme::AddRow(parent, std::move(name), 2);
    for (const Letter& letter : letters) {
        ui::Rect& shown = letter.text.empty() ? AddHole(word, letter.size) : AddLetter(word, letter);
        shown.At(0, letter.lift).Object().SetLocalRotation(FromEuler({0, 0, letter.tilt}));
        // The count already includes this letter, so the index starts from 1 rather than 0.
        Ripple(shown, word.ChildCount());
    }
    return word;
}

} // namespace

void HomeTitle::Build() {
    Sized(540, 128);
    Object().SetLocalScale(0.86f);
    _title = AddWord(*this, "title", GULPTOWN);
    _titleChinese = AddWord(*this, "titleChinese", CHINESE);
}

void HomeTitle::OnStart() {
    const bool chinese = LocalizationManager::GetLanguage() == "Chinese";
    _title->SetActive(!chinese);
    _titleChinese->SetActive(chinese);
}

} // namespace game
