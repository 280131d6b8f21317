/*
 * Fills a canvas with sample screens of the theme's widgets, one Build function to a screen, using
 * made-up texts, prices and scores. The screens start from AddPage, which lays the backdrop and
 * the wallet and hands back the area for the rest; the ranking alone brings its own backdrop and
 * has no wallet. The popup screen is the whole shop with a popup added after it. Widgets are built
 * once, in the order they should stand, but the ranking gives its list functions that make and
 * refill rows on demand.
 */
#include "gallery/Pages.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game::gallery {

using engine::Figure;
using engine::SceneObject;

namespace {

/// A backdrop with the wallet along its top. Returns the room below.
ui::Rect& AddPage(SceneObject& canvas, const theme::Tone& tone) {
    theme::AddBackdrop(canvas, "backdrop", tone);
    auto& wallet = theme::AddRow(canvas, "wallet").At(ui::TOP, {0, -16});
    theme::AddCounter(wallet, "coins", theme::CoinIcon(), "12480");
    theme::AddCounter(wallet, "gems", theme::GemIcon(), "85");
    theme::AddCounter(wallet, "tickets", theme::TicketIcon(), "3");
    // The 80 keeps the page clear of the wallet, which hangs 16 below the top edge.
    return theme::AddRect(canvas, "page").Fill({0, 80, 0, 0});
}

void AddButtons(SceneObject& parent) {
    auto& large = theme::AddRow(parent, "large");
    theme::AddButton(large, "play", "Play").Wide(224).WithIcon(theme::Glyph(Figure::Play), 32);
    // The badge goes on the button's face, not on the row, so that it stays with the button and
    // takes no place of its own among the row's children.
    theme::AddBadge(theme::AddButton(large, "double", "Double", theme::GOLD).Wide(224).WithVideo().Face(),
                    "badge", "x2");

    auto& small = theme::AddRow(parent, "small", 8);
    theme::AddButton(small, "buy", "250<sprite=1>", theme::BLUE).Sized(110, 56).Font(22);
    theme::AddButton(small, "quit", "Quit", theme::RED).Sized(110, 56).Font(22);
    // A longer word at the same size as its neighbours shows how a label copes with a narrow
    // button.
    theme::AddButton(small, "long", "Continuer", theme::PURPLE).Sized(110, 56).Font(22);
    theme::AddButton(small, "off", "Max").Sized(110, 56).Font(22).SetInteractable(false);

    auto& round = theme::AddRow(parent, "round");
    theme::AddRoundButton(round, "settings", Figure::Gear);
    theme::AddRoundButton(round, "home", Figure::Home, theme::GREEN);
    theme::AddBadge(theme::AddRoundButton(round, "gift", theme::Emoji("🎁"), theme::GOLD).Face(), "badge",
                    "3");
    theme::AddRoundButton(round, "pause", Figure::Pause, theme::PURPLE);
    theme::AddRoundButton(round, "back", Figure::ChevronLeft, theme::GREY);
    theme::AddRoundButton(round, "cross", Figure::Cross, theme::RED);
}

// The name serves both as the row's object name and as the text shown. The spacer must come
// between the text and the switch, because the parts stand along the row in the order they are
// added.
void AddSetting(SceneObject& card, const char* icon, const char* name, bool on) {
    auto& row = theme::AddListRow(card, name);
    theme::AddIcon(row, "icon", theme::Emoji(icon), 36);
    theme::AddText(row, "name", name, 24);
    theme::AddSpacer(row);
    theme::AddSwitch(row, "switch", on);
}

// One entry of the shop. The pointers own nothing; they refer to string literals, which last as
// long as the program.
struct Offer {
    const char* icon;
    const char* name;
    const char* price;
    // Null when the entry stops after its price; the offer then gets no badge.
    const char* tag;
};

// The offsets are made for the shop's cells, 216 tall. The stage covers 8 to 112 from the top, the
// name starts at 116, and the button, 52 tall and 16 above the bottom, starts at 148. A taller
// stage or a larger name has to fit into those gaps.
void AddOffer(SceneObject& grid, const Offer& offer) {
    auto& panel = theme::AddPanel(grid, offer.name);
    auto& stage = theme::AddPatch(panel, "stage").Tall(104).FillWidth(8).At(ui::TOP, {0, -8});
    theme::AddIcon(stage, "icon", theme::Emoji(offer.icon), 80);
    theme::AddText(panel, "name", offer.name, 20).FillWidth(8).At(ui::TOP, {0, -116});
    theme::AddButton(panel, "buy", offer.price).Sized(128, 52).Font(22).At(ui::BOTTOM, {0, 16});
    if (offer.tag) {
        theme::AddBadge(panel, "tag", offer.tag);
    }
}

// Holds the parts of a row that change with its index, so that refilling it needs no search by
// name.
struct RankRow : engine::Component {
    engine::Ref<ui::Image> patch;
    engine::Ref<ui::Label> place;
    engine::Ref<ui::Label> player;
    engine::Ref<ui::Label> score;
};

// Makes a row with empty texts; FillRankRow gives it its content. The kind is ignored because all
// rows are built alike.
SceneObject& CreateRankRow(SceneObject& parent, int /*kind*/) {
    SceneObject& row = theme::AddListRow(parent, "row");
    auto& view = row.Add<RankRow>();
    // Relies on AddListRow having put an Image on the row itself; that is what FillRankRow
    // colours.
    view.patch = row.Get<ui::Image>();
    // The fixed width keeps the names in line, whether the place is a medal or a number such as
    // 100.
    view.place = theme::AddHeading(row, "place", "", 28).Wide(40);
    // Literal shows a name as it is typed, tags and all. The score below must not be literal,
    // since its text holds a sprite tag.
    view.player = theme::AddText(row, "player", "", 24).Literal();
    theme::AddSpacer(row);
    view.score = theme::AddText(row, "score");
    return row;
}

// Must set everything that depends on the index, because a recycled row still shows its last
// player. Index 3, for example, gets the highlight, place 4 and the score 9800 - 3 * 97 = 9509.
// The last of the 100 rows, index 99, still has 197 points.
void FillRankRow(SceneObject& row, int index) {
    constexpr std::array MEDALS{"🥇", "🥈", "🥉"};
    constexpr std::array PLAYERS{"🇧🇷 Nibbles", "🇯🇵 もぐもぐ",  "🇫🇷 Éléonore", "🇬🇧 You",
                                 "🇨🇳 大胃王",  "🇨🇦 Sir Crumb", "🇮🇹 Gnam"};
    const RankRow& view = *row.Get<RankRow>();
    // The other colour has to be set too, or a row once used for index 3 would stay highlighted.
    view.patch->SetColor(index == 3 ? theme::HIGHLIGHT : theme::WELL);
    view.place->SetText(index < 3 ? MEDALS[index] : std::to_string(index + 1));
    // The seven names repeat down the list: index 10 shows the same name as index 3, but without
    // the highlight.
    view.player->SetText(PLAYERS[index % PLAYERS.size()]);
    view.score->SetText(fmt::format("{} <sprite name=Star>", 9800 - index * 97));
}

} // namespace

void BuildWidgetsPage(SceneObject& canvas) {
    auto& column = theme::AddColumn(AddPage(canvas, theme::BLUE), "column").At(0, 8);
    theme::AddTitle(column, "title", "Gulptown", 64);
    AddButtons(column);

    auto& card = theme::AddCard(column, "card");
    theme::AddTextField(card, "name", "Your name").FillWidth();
    AddSetting(card, "🔊", "Sound", true);
    AddSetting(card, "📳", "Vibration", false);
    theme::AddSlider(card, "volume").FillWidth().SetValue(0.6f);
    theme::AddProgressBar(card, "mission").FillWidth().SetCount(14, 20);
    auto& tags = theme::AddRow(card, "tags", 8);
    theme::AddProgressBar(tags, "rank", theme::GOLD).Wide(200).SetValue(0.3f);
    theme::AddTag(tags, "best", "BEST");
    theme::AddTag(tags, "new", "NEW", theme::GREEN);
    theme::AddTag(tags, "rare", "RARE", theme::PURPLE);
}

void BuildPopupPage(SceneObject& canvas) {
    // The shop comes first, so that the popup is added after it on the same canvas.
    BuildShopPage(canvas);
    auto& popup = theme::AddPopup(canvas, "popup", "Daily gift", theme::GOLD);
    // The close button and the text button at the bottom both end in the same Popup::Close.
    popup.AddClose().OnTap(&popup, &theme::Popup::Close);
    theme::AddReward(popup.Card(), "gift", theme::Emoji("🎁"));
    theme::AddHeading(popup.Card(), "amount", "+250 <sprite=0>", 44);
    theme::AddParagraph(popup.Card(), "hint",
                        "Come back tomorrow: the gift on day 7 holds a <color=#9552F0>rare hole</color>!");
    theme::AddProgressBar(popup.Card(), "days", theme::GOLD).SetCount(4, 7);
    theme::AddButton(popup.Card(), "claim", "Claim x2").Wide(288).WithVideo();
    theme::AddTextButton(popup.Card(), "decline", "No thanks").OnTap(&popup, &theme::Popup::Close);
    // Opened last, when the card already holds all its content.
    popup.Open();
}

void BuildShopPage(SceneObject& canvas) {
    constexpr Offer OFFERS[] = {
        {"🧲", "Magnet", "120<sprite=0>"},
        {"🚀", "Speed", "300<sprite=0>", "NEW"},
        {"⏰", "More time", "5<sprite=1>"},
        {"🍩", "Doughnut", "900<sprite=0>"},
        {"🦖", "Rex", "40<sprite=1>"},
        {"🐙", "Kraken", "60<sprite=1>", "-30%"},
        {"💰", "Bag of coins", "20<sprite=1>"},
        {"🔑", "Key", "2<sprite=2>"},
        {"🏝️", "Pirate bay", "5000<sprite=0>"},
        {"🎃", "Pumpkin", "750<sprite=0>"},
        {"🤖", "Robot", "80<sprite=1>"},
        {"🦄", "Unicorn", "99<sprite=1>"},
    };
    auto& page = AddPage(canvas, theme::PURPLE);
    // The 80 leaves room at the top of the page for the ribbon.
    auto& scroll = theme::AddScroll(page, "offers", ui::VERTICAL, 0, 16).Fill({0, 80, 0, 0});
    // Twelve offers in 3 columns make 4 rows, at least 4 * 216 = 864 tall, hence the scroll. The
    // grid goes into the scroll's content, the part that moves.
    auto& grid = theme::AddGrid(scroll.GetContent(), "grid", 3, {152, 216});
    for (const Offer& offer : OFFERS) {
        AddOffer(grid, offer);
    }
    // A child of the page and not of the scroll, so it stays put while the offers move.
    theme::AddRibbon(page, "ribbon", "Shop", theme::GOLD).At(ui::TOP);
}

void BuildRankingPage(SceneObject& canvas) {
    theme::AddBackdrop(canvas, "backdrop", theme::PURPLE);
    auto& popup = theme::AddPopup(canvas, "popup", "World ranking");
    popup.AddClose();
    theme::AddCaption(popup.Card(), "season", "The season ends in 2d 14h");
    auto& list = popup.Card().Object().AddChild<ui::RecyclingList>("list", ui::VERTICAL, 8).Tall(472);
    // The source gives the number of rows, the height of each, and the functions that make and
    // fill one. The rows come to 6400 or more in a list 472 tall, so a few recycled rows are
    // enough. Reload follows, as it needs the source to be in place.
    list.SetSource(list, {[] { return 100; }, [](int) { return 64.0f; }, CreateRankRow, FillRankRow});
    list.Reload();
    theme::AddButton(popup.Card(), "continue", "Continue");
}

void BuildTextPage(SceneObject& canvas) {
    auto& page = AddPage(canvas, theme::GREEN);
    theme::AddJoystick(page, "joystick");
    auto& column = theme::AddColumn(page, "column").At(0, 8);
    theme::AddTitle(column, "title", "Level up!");
    theme::AddWorldText(column, "world", "Swallowed ×12 · 吞噬 · のみこんだ");

    auto& card = theme::AddCard(column, "card");
    theme::AddHeading(card, "heading", "Eat the town 🏙️");
    theme::AddParagraph(card, "french",
                        "Déplacez le trou, avalez <b>tout</b> et dévorez vos adversaires : ça va être "
                        "<size=130%>énorme</size> !");
    theme::AddParagraph(card, "chinese",
                        "移动黑洞，吞噬整座城市，赢取 <color=#D67A08>500</color><sprite=0> 和 5<sprite=1>！");
    theme::AddParagraph(card, "japanese", "ホールを動かして、街をまるごと飲みこもう！");
    theme::AddCaption(card, "literal", "A player called <b>bold</b> stays plain").Literal();

    auto& tiles = theme::AddRow(column, "tiles");
    // The first pair is spelled out because the type of the whole list is deduced from it; the
    // bare braces after it have no type of their own.
    for (const auto& [tone, icon] :
         {std::pair(theme::PAPER, "🗺️"), {theme::BLUE, "🏆"}, {theme::GOLD, "👑"}}) {
        theme::AddIcon(theme::AddTile(tiles, "tile", tone).Face(), "icon", theme::Emoji(icon), 88).At(0, 4);
    }
}

} // namespace game::gallery
