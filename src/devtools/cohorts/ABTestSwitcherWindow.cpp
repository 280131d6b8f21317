/*
 * Builds and drives a popup with a status block, a ring of test pages and rows of cheats. Build
 * makes the fixed widgets, while the pages and rows wait for the first Show, whose Initialize
 * makes them from the settings of that moment. Each Show writes the status and the forced cohort
 * anew and runs the rows' refresh actions before it fades in. Paging moves _index and leaves it to
 * UpdatePanels to show the page it points at.
 */
#include "devtools/cohorts/ABTestSwitcherWindow.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/skins/SkinManager.h"
#include "platform_bridge/SDKManager.h"
#include "progression/ranks/RankManager.h"

namespace game {

namespace {

constexpr double GOLD_STEP = 500;
constexpr float PAGES_HEIGHT = 200;
constexpr float CHEAT_HEIGHT = 56;

struct LoadState {
    int value;
    std::string_view text;
    engine::Color color;
};

/// By the value of ABTestLoader::CONFIGS_LOADED_KEY; the last is for any other value.
constexpr std::array LOAD_STATUSES{
    LoadState{1, "LOADED", engine::Color{0, 1, 0, 1}},
    LoadState{2, "LOADED CACHE", engine::Color{0, 0, 1, 1}},
    LoadState{0, "ERROR", engine::Color{1, 0, 0, 1}},
};

std::string OrNone(std::string text) {
    return text.empty() ? "NONE" : text;
}

} // namespace

void ABTestSwitcherWindow::OnStart() {
    // Players never see it. For developers it is switched off until it is shown, so that its popup is not
    // counted among those on show.
    if (!SDKManager::IsTest) {
        Object().Destroy();
    } else if (!IsVisible()) {
        Object().SetActive(false);
    }
}

void ABTestSwitcherWindow::Build() {
    FadingView::Build();
    auto& popup = theme::AddPopup(*this, "popup", "A/B tests", theme::PURPLE);
    popup.AddClose().OnTap(this, &ABTestSwitcherWindow::CloseClick);
    BuildStatus(popup.Card());
    // The pages lie on top of each other here, each filling the area, so UpdatePanels has to hide
    // all but one.
    _pages = theme::AddRect(popup.Card(), "pages").FillWidth().Tall(PAGES_HEIGHT);
    BuildPager(popup.Card());
    _cheatScreen = theme::AddColumn(popup.Card(), "cheats", 8).FillWidth();
    // Show switches the object on before the fade in; this switches it off once a fade has ended
    // with the window invisible. Doing so in CloseClick would cut the fade out short.
    OnTransitionFinished.Connect(this, [this] { Object().SetActive(IsVisible()); });
}

void ABTestSwitcherWindow::BuildStatus(engine::SceneObject& card) {
    auto& status = theme::AddRow(card, "status", 12).FillWidth().Tall(36);
    _configLoaded = theme::AddPatch(status, "mark", engine::WHITE, 12).Sized(24);
    _configLoadedText = theme::AddText(status, "loaded", {}, 22).Literal().Aligned(ui::LEFT).Flexible();
    // The tuple carries the address of the Ref field, so the assignment at the end of the loop
    // fills _debugUUID on the first pass and _testName on the second.
    for (auto [name, caption, label] :
         {std::tuple("uuid", "UUID", &_debugUUID), {"cohort", "Forced", &_testName}}) {
        auto& row = theme::AddRow(card, name, 12).FillWidth().Tall(32);
        theme::AddCaption(row, "caption", caption, 18).Literal().Aligned(ui::LEFT).Wide(96);
        *label = theme::AddText(row, "value", {}, 20).Literal().Aligned(ui::LEFT).Flexible();
    }
}

void ABTestSwitcherWindow::BuildPager(engine::SceneObject& card) {
    auto& pager = theme::AddRow(card, "pager", 16).Tall(56);
    theme::AddRoundButton(pager, "left", engine::Figure::ChevronLeft, theme::BLUE, 56)
        .OnTap(this, &ABTestSwitcherWindow::GoLeft);
    _pageNumber = theme::AddText(pager, "page", {}, 22).Literal().Wide(160);
    theme::AddRoundButton(pager, "right", engine::Figure::ChevronRight, theme::BLUE, 56)
        .OnTap(this, &ABTestSwitcherWindow::GoRight);
}

void ABTestSwitcherWindow::Show(std::string /*callerFilePath*/) {
    Object().SetActive(true);
    ShowStatus();
    ShowForced();
    // ShowForced has just run without any pages on the first show, so Initialize calls it again
    // once they exist.
    if (!_initialized) {
        Initialize();
    }
    // Comes after Initialize because AddCheat leaves the number unset; this loop fills it on the
    // first show too.
    for (const auto& cheat : _cheats) {
        cheat->refreshAction();
    }
    FadingView::Show();
}

void ABTestSwitcherWindow::ShowStatus() {
    const int loaded = BinaryPrefs::GetInt(ABTestLoader::CONFIGS_LOADED_KEY, 0);
    const auto found = std::ranges::find(LOAD_STATUSES, loaded, &LoadState::value);
    // A value with no row of its own, say 7, takes the last row, ERROR. That row must stay last
    // when a status is added.
    const LoadState& status = found != LOAD_STATUSES.end() ? *found : LOAD_STATUSES.back();
    _configLoadedText->SetText(std::string(status.text));
    _configLoaded->SetColor(status.color);
}

void ABTestSwitcherWindow::ShowForced() {
    const ABTestController* controller = ABTestController::Instance();
    const std::string forced = ABTestController::Cohort();
    _debugUUID->SetText(OrNone(controller ? controller->GetUID() : std::string()));
    _testName->SetText(OrNone(forced));
    for (const auto& screen : _screens) {
        screen->MarkForced(forced);
    }
}

void ABTestSwitcherWindow::Initialize() {
    // Later shows reuse these pages, so the tests listed are those the settings held at the first
    // show. Without a controller the settings are empty and no page is made.
    _initialized = true;
    const ABTestSettings settings =
        ABTestController::Instance() ? ABTestController::Instance()->AbTest() : ABTestSettings();
    for (const ABTest& test : settings.tests) {
        auto& page = _pages->Object().AddChild<ABTestScrollView>(test.Title).Fill();
        page.FillPanel(test);
        // A press on one page can take the gold from a button on another, so each page is marked
        // again, by the cohort that ABTestController reports and not by the signal's argument.
        page.Forced.Connect(this, [this](const std::string&) { ShowForced(); });
        _screens.emplace_back(page);
    }
    ShowForced();
    UpdatePanels();
    SetupCheats();
}

void ABTestSwitcherWindow::UpdatePanels() {
    for (std::size_t i = 0; i < _screens.size(); ++i) {
        _screens[i]->SetVisible(static_cast<int>(i) == _index);
    }
    // _index counts from 0 and the label from 1: index 0 of 3 pages reads "1 / 3".
    _pageNumber->SetText(_screens.empty() ? "No A/B tests"
                                          : fmt::format("{} / {}", _index + 1, _screens.size()));
}

void ABTestSwitcherWindow::GoLeft() {
    const int count = static_cast<int>(_screens.size());
    // Adding count first keeps the remainder from going negative: from index 0 of 3, (0 + 3 - 1) %
    // 3 gives 2, the last page. The test for 0 avoids a division by zero.
    _index = count == 0 ? 0 : (_index + count - 1) % count;
    UpdatePanels();
}

void ABTestSwitcherWindow::GoRight() {
    const int count = static_cast<int>(_screens.size());
    _index = count == 0 ? 0 : (_index + 1) % count;
    UpdatePanels();
}

void ABTestSwitcherWindow::SetupCheats() {
    AddCheat(
        "RANK",
        [] {
            if (RankManager::Instance)
                RankManager::Instance->ReduceRank();
        },
        [] {
            if (RankManager::Instance)
                RankManager::Instance->IncreaseRank();
        },
        [] { return RankManager::Instance ? RankManager::Instance->CachedRank() : 0.0; });
    AddCheat(
        "GOLD", [] { PlayerData::Instance().SetTotalMass(PlayerData::Instance().TotalMass() - GOLD_STEP); },
        [] { PlayerData::Instance().SetTotalMass(PlayerData::Instance().TotalMass() + GOLD_STEP); },
        [] { return PlayerData::Instance().TotalMass(); });
    // Skins have no number to report here, so the row's amount is a constant -1.
    AddCheat(
        "SKINS",
        [] {
            if (SkinManager::Instance)
                SkinManager::Instance->LockAllSkins();
        },
        [] {
            if (SkinManager::Instance)
                SkinManager::Instance->UnlockAllSkins();
        },
        [] { return -1.0; });
}

CheatPanel& ABTestSwitcherWindow::AddCheat(std::string name, std::function<void()> minus,
                                           std::function<void()> plus, std::function<double()> amount) {
    auto& row = _cheatScreen->Object().AddChild<CheatPanel>(name).FillWidth().Tall(CHEAT_HEIGHT);
    row.FillIn(name);
    // The lambdas hold the row by reference and are stored in that same row, so the reference is
    // good for as long as the row can run them.
    row.refreshAction = [&row, amount = std::move(amount)] { row.UpdateAmount(amount()); };
    // The refresh follows the change, so the number shown is the one after the press.
    row.minusAction = [&row, minus = std::move(minus)] {
        minus();
        row.refreshAction();
    };
    row.addAction = [&row, plus = std::move(plus)] {
        plus();
        row.refreshAction();
    };
    _cheats.emplace_back(row);
    return row;
}

} // namespace game
