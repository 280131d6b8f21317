/*
 * Draws one slot of the reel from a short text such as "coins_15" and pays out what that text
 * stands for. Parse splits the text into a row of KINDS and an amount; CanBeWon, Init and Pay all
 * go through it, so what is checked, shown and paid comes from the same reading. Each slot carries
 * two faces, a sharp one and a smeared one, and Shifted and Normal switch between them. Redeem
 * celebrates at once and leaves the payment to Pay half a second later.
 */
#include "match/flow/breaks/HalfTimeSpinPrize.h"

#include "engine/core/Parse.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

// Passed along with the coins, gems and sticker packs to say where they came from.
constexpr const char* SOURCE = "halftime_spin";
constexpr int MOST_KEYS = 3;
constexpr float PAY_DELAY = 0.5f;
constexpr float SMEAR = 9;

struct Kind {
    std::string_view name;
    const char* emoji;
    theme::Tone tone;
    // Decides whether the amount is written under the picture, and whether CanBeWon insists on one
    // above zero.
    bool hasAmount;
    /// The largest amounts that are shown as a single piece, a small pile and a middle one.
    std::array<int, 3> piles{INT_MAX, INT_MAX, INT_MAX};
};

constexpr Kind KINDS[] = {
    {"coins", "🪙", theme::BLUE, true, {15, 50, 3000}},
    {"gems", "💎", theme::PURPLE, true, {1, 3, 35}},
    {"sticker", "🃏", theme::GREEN, true},
    {"key", "🔑", theme::RED, false},
    {"vip", "👑", theme::RED, false},
};

// PILES holds one more entry than a kind has limits: the last is for amounts above all three.
struct Pile {
    float pieceSize;
    /// Back to front.
    std::vector<Vec2> places;
};

const Pile PILES[] = {
    {64, {{0, 0}}},
    {54, {{13, 7}, {-13, -6}}},
    {48, {{0, 14}, {-19, -11}, {19, -11}}},
    {38, {{0, 22}, {-15, 3}, {15, 3}, {-29, -17}, {29, -17}, {0, -17}}},
};

struct Prize {
    const Kind* kind = nullptr;
    int amount = 0;
};

// "gems_3" gives the gems row and 3. A text without an underscore is its own first and last word,
// so "key" gives the key row and, as "key" is no number, an amount of 0. An unknown name gives a
// null kind, which callers have to check.
Prize Parse(const std::string& text) {
    const std::vector<std::string> words = Split(text, '_');
    const Kind* kind = std::ranges::find(KINDS, words.front(), &Kind::name);
    return {kind == std::end(KINDS) ? nullptr : kind, ParseInt(words.back()).value_or(0)};
}

void AddContents(SceneObject& parent, const Prize& prize) {
    const Kind& kind = *prize.kind;
    // Finds the first limit that is not below the amount. For coins, 15 gives index 0 and one
    // piece, 16 gives index 1, 51 gives index 2, and 3001 is past every limit and gives index 3,
    // the largest pile. Kinds without limits of their own stay at index 0.
    const Pile& pile = PILES[std::ranges::lower_bound(kind.piles, prize.amount) - kind.piles.begin()];
    for (const Vec2& place : pile.places) {
        theme::AddIcon(parent, "image", theme::Emoji(kind.emoji), pile.pieceSize)
            .At(place.x, place.y + (kind.hasAmount ? 18 : 3));
    }
    if (kind.hasAmount) {
        theme::AddWorldText(parent, "quantity", fmt::format("x{}", prize.amount), 26)
            .Sized(104, 32)
            .At(0, -38);
    }
}

} // namespace

bool HalfTimeSpinPrize::CanBeWon(const std::string& prize) {
    const auto [kind, amount] = Parse(prize);
    if (!kind || (kind->hasAmount && amount <= 0)) {
        return false;
    }
    // A key needs room as well as a live chest room: with three already held it cannot be won.
    if (kind->name == "key") {
        return ChestroomPort::Get().IsLive() && ChestroomPort::Get().KeysCount() < MOST_KEYS;
    }
    return kind->name != "sticker" || StickersPort::Get().IsLive();
}

void HalfTimeSpinPrize::Build() {
    Sized(SIZE.x, SIZE.y);
    _main = theme::AddRect(*this, "main").Object();
    _smear = theme::AddRect(*this, "smear").Object();
}

// Both faces are showing after this, so call Shifted or Normal next. A prize of unknown kind
// becomes an empty grey tile.
void HalfTimeSpinPrize::Init(const std::string& prize) {
    _prize = prize;
    const Prize parsed = Parse(prize);
    Shape tile = theme::Raised(parsed.kind ? parsed.kind->tone : theme::GREY, 18, 6);
    theme::AddImage(*_main, "tile", tile);
    // The smear is a softened tile with two half-transparent copies of the contents, 9 units to
    // the left and to the right. The tile is softened only after the sharp face has been made from
    // the same shape.
    tile.softness = 2 * SMEAR;
    theme::AddImage(*_smear, "tile", tile);
    if (parsed.kind) {
        AddContents(*_main, parsed);
        AddContents(theme::AddGroup(*_smear, "sx", 0.5f).Sized(SIZE.x, SIZE.y).At(-SMEAR, 0), parsed);
        AddContents(theme::AddGroup(*_smear, "dx", 0.5f).Sized(SIZE.x, SIZE.y).At(SMEAR, 0), parsed);
    }
}

void HalfTimeSpinPrize::Shifted() {
    _main->SetActive(false);
    _smear->SetActive(true);
}

void HalfTimeSpinPrize::Normal() {
    _main->SetActive(true);
    _smear->SetActive(false);
}

void HalfTimeSpinPrize::Redeem() {
    Tween::PunchScale(*_main, Vec3(0.3f), 0.3f);
    // Moved to the front of the sibling list, so that the rays lie behind the tile.
    theme::AddSunburst(*this, "rays", 360).At(ui::CENTER).Object().SetSiblingIndex(0);
    VibrationUtils::Vibrate(VibrationType::Medium);
    // Unscaled time keeps the payment coming even while the game's time is slowed or stopped.
    After(
        PAY_DELAY, [this] { Pay(); }, TimeBase::Unscaled);
}

// Uses the kind without a null check, so only a prize that passed CanBeWon may be redeemed.
void HalfTimeSpinPrize::Pay() const {
    const auto [kind, amount] = Parse(_prize);
    const Vec3 here(GetRect().ScreenCenter(), 0);
    if (kind->name == "coins") {
        CurrencyV2Controller::AddReward({amount, CurrencyType::Coins}, SOURCE, RewardFlight{here});
    } else if (kind->name == "gems") {
        CurrencyV2Controller::AddReward({amount, CurrencyType::Gems}, SOURCE, RewardFlight{here, amount});
    } else if (kind->name == "sticker") {
        StickersPort::Get().ShowPackOverlay();
        // Packs are added one at a time: "sticker_2" goes round twice.
        for (int pack = 0; pack < amount; ++pack) {
            StickersPort::Get().AddStickerPack(SOURCE);
        }
    } else if (kind->name == "key") {
        ChestroomPort::Get().CollectKey(true, 1);
        ChestroomPort::Get().DestroyAllKeys();
    }
}

} // namespace game
