/*
 * Runs the chest room from opening to exit. Build makes the widgets once and leaves them hidden;
 * Show then deals a fresh prize order, resets the chests and starts the animations. The key count
 * lives in ChestroomController, while this class holds the dealt order and the index of the next
 * prize. A tap goes from a slot to OnChestClicked, which spends the key, pays, and hands the prize
 * and a flying key back to the slot for display. RefreshButtons picks the visible buttons from the
 * key count and the chests still closed, and Hide ends the session by running the stored callback.
 */
#include "liveops/chest_room/ChestroomPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "home/HomeManager.h"
#include "liveops/chest_room/ChestroomController.h"
#include "liveops/chest_room/ChestroomSlot.h"
#include "match/core/skins/SkinManager.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "progression/characters/CharactersController.h"
#include "progression/ranks/RankManager.h"
#include "progression/star_road/CrownsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Over the end of the match's screens.
constexpr int CANVAS_ORDER = theme::POPUP_ORDER + 10;
constexpr float GRID_SPACING = 10;
constexpr float KEY_SIZE = 56;
constexpr float RANK_ICON_SIZE = 64;
constexpr Vec2 TOP_PRIZE_SIZE{240, 164};
/// The chests rise one after another, from this delay on, in seconds.
constexpr float FIRST_CHEST_DELAY = 0.8f;
// Chest i starts to rise at 0.8 + 0.07 * i seconds, so the first of nine starts at 0.8 and the
// last at 1.36.
constexpr float CHEST_STAGGER = 0.07f;
constexpr float POP_SECONDS = 0.35f;
// The grid pops from 0.35 to 0.7 seconds, which leaves it at full size before the first chest
// rises at 0.8.
constexpr float GRID_DELAY = 0.35f;
constexpr float TOP_PRIZE_DELAY = 0.7f;
/// The grand prize bobs up and down by this much, in canvas units, and back, two seconds each way.
constexpr float TOP_PRIZE_BOB = 10;
constexpr float TOP_PRIZE_BOB_SECONDS = 2;
constexpr float RAYS_TURN_SECONDS = 4;
constexpr float SHAKE_PERIOD = 4;
/// Three new keys drop in from this size, one after another.
constexpr float NEW_KEY_SCALE = 5;
constexpr float NEW_KEY_DELAY = 0.5f;
constexpr std::string_view SHOW_EVENT = "chestroom_panel";
/// A key spent leaves its shadow.
constexpr Color SPENT_KEY = Color::Hex(0x0E1438, 0.35f);

} // namespace

const ChestroomConfig& ChestroomPanel::Config() const {
    return ChestroomController::Config();
}

void ChestroomPanel::Build() {
    // Sits on the panel's own object rather than under _content, which is switched off whenever
    // the room is closed.
    _rvBtn = Object().Add<RvButtonDecorator>();
    auto& canvas = theme::AddCanvas(Object(), "canvas", CANVAS_ORDER);
    _content = theme::AddRect(canvas, "chestroom").Object();
    theme::AddBackdrop(*_content, "dim", theme::PURPLE);
    auto& column = theme::AddColumn(*_content, "room", 12).At(ui::CENTER, {0, -16});
    theme::AddRibbon(column, "title", Tr("TXT_CHESTROOM_TITLE"), theme::GOLD);
    BuildTop(column);
    BuildGrandPrize(column);
    auto& grid = theme::AddGrid(column, "chests", 3, ChestroomSlot::SIZE, GRID_SPACING);
    // Kept so that AnimateOpening can scale the nine chests as one body, apart from the scale each
    // chest animates on itself.
    _gridBody = grid.GetRect();
    for (int i = 0; i < CHESTS; ++i) {
        _chestroomSlots[i] = grid.Object().AddChild<ChestroomSlot>(fmt::format("chest{}", i + 1));
    }
    BuildButtons(column);
    // Holds nothing but flying keys, which lets Hide clear them by destroying all its children.
    _flights = theme::AddRect(*_content, "flights");
    _coinAnimScript = _content->AddChild<CoinAnimScript>("xpFlight", ChestroomXpIcon()).Fill();
    _content->SetActive(false);
}

void ChestroomPanel::BuildTop(SceneObject& column) {
    auto& row = theme::AddRow(column, "top", 20);
    auto& back = theme::AddRect(row, "backPlace").Sized(RANK_ICON_SIZE);
    _backButton = theme::AddRoundButton(back, "back", Figure::ArrowLeft, theme::BLUE, RANK_ICON_SIZE);
    _backButton->OnTap(this, &ChestroomPanel::OnExitPressed);
    auto& keys = theme::AddPatch(row, "keys", theme::GLASS, 36).Sized(220, 72);
    _keysRewardedParticles = theme::AddSunburst(keys, "keysParticles", 260).Hidden();
    auto& keysRow = theme::AddRow(keys, "row", 12).At(ui::CENTER);
    for (size_t i = 0; i < _keyImages.size(); ++i) {
        auto& place = theme::AddRect(keysRow, fmt::format("place{}", i + 1)).Sized(KEY_SIZE);
        // Both pictures share one place and only the bright one is ever toggled, so hiding a key
        // leaves its dark twin in sight.
        theme::AddIcon(place, "spent", theme::KeyIcon(), KEY_SIZE).Tinted(SPENT_KEY);
        _keyImages[i] = theme::AddIcon(place, "key", theme::KeyIcon(), KEY_SIZE);
    }
    auto& rank = theme::AddRect(row, "rankPlace").Sized(RANK_ICON_SIZE);
    // Starts without a sprite because Show picks it at each opening. It is also the target of the
    // XP flight.
    _rankIcon = theme::AddIcon(rank, "rank", {}, RANK_ICON_SIZE);
}

void ChestroomPanel::BuildGrandPrize(SceneObject& column) {
    // The outer rect keeps a fixed space in the column, while the inner box is the one that scales
    // and bobs. Animating the outer one would fight with the column's layout.
    auto& place = theme::AddRect(column, "grandPrize").Sized(TOP_PRIZE_SIZE.x, TOP_PRIZE_SIZE.y);
    _topPrizeBox = theme::AddRect(place, "box").Sized(TOP_PRIZE_SIZE.x, TOP_PRIZE_SIZE.y).At(ui::CENTER);
    _prizeRays = theme::AddSunburst(*_topPrizeBox, "rays", 260).At(ui::CENTER, {0, 14});
    _skinIcon = theme::AddIcon(*_topPrizeBox, "skin", {}, 112).At(ui::CENTER, {0, 14});
    // The XP row and the skin icon take the same spot; ShowGrandPrize shows one and hides the
    // other.
    _topPrizeXPGO = theme::AddRow(*_topPrizeBox, "xp", 4).At(ui::CENTER, {0, 14}).GetRect();
    _topPrizeXpIcon = theme::AddIcon(*_topPrizeXPGO, "icon", ChestroomXpIcon(), 64);
    _topPrizeText = theme::AddTitle(*_topPrizeXPGO, "amount", "", 52);
    theme::AddTag(*_topPrizeBox, "label", Tr("TXT_CHESTROOM_GRAND_PRIZE"), theme::GOLD).At(ui::BOTTOM);
}

void ChestroomPanel::BuildButtons(SceneObject& column) {
    auto& row = theme::AddRow(column, "buttons", 16).Tall(76);
    _rvButton = theme::AddButton(row, "moreKeys", Tr("TXT_CHESTROOM_MORE_KEYS"), theme::GOLD)
                    .Sized(236, 76)
                    .Font(24)
                    .WithVideo();
    _rvButton->OnTap(this, &ChestroomPanel::OnRVPressed);
    _continueButton = theme::AddButton(row, "continue", Tr("TXT_CHESTROOM_CONTINUE")).Sized(220, 76);
    _continueButton->OnTap(this, &ChestroomPanel::OnExitPressed);
}

void ChestroomPanel::Show(std::function<void()> closedCallback) {
    if (_isVisible) {
        // A second way in while the room is up leaves it as it is, and is let out with the first.
        _onClosed = [first = std::move(_onClosed), second = std::move(closedCallback)] {
            // Callbacks chain in the order of the calls: after Show(a), Show(b) and Show(c),
            // leaving runs a, b, c. Each half is tested because calling an empty std::function
            // throws.
            if (first) {
                first();
            }
            if (second) {
                second();
            }
        };
        return;
    }
    _onClosed = std::move(closedCallback);
    _isVisible = true;
    // The flag alone is not enough, as the controller is dereferenced below. Without it the icon
    // falls back to the rank's, and without a RankManager to a plain star.
    const bool starRoad = OptimizationHelper::IsStarRoadEnabled() && CrownsController::Instance;
    _rankIcon->SetSprite(starRoad                ? CrownsController::Instance->GetCurrentRank().icon
                         : RankManager::Instance ? RankManager::Instance->GetCurrentRankParameters().icon
                                                 : theme::StarIcon());
    _content->SetActive(true);
    RefreshButtons();
    InitializeChests();
    InitializePrizes();
    ShowKeys();
    AnimateOpening();
    // RandomShake loops for as long as chests stay closed, so an earlier run is stopped before a
    // new one starts.
    _shake.Stop();
    _shake = StartRoutine(RandomShake());
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(SHOW_EVENT, false);
}

void ChestroomPanel::AnimateOpening() {
    // The loops below never end by themselves, so leftovers are killed first; otherwise each
    // opening would stack another set on the same objects.
    Tween::KillAll(*_prizeRays);
    // One full turn at linear speed, 90 degrees a second. The end angle looks the same as the
    // start, so the repeat shows no jump.
    Tween::Value(*_prizeRays, 0.0f, -360.0f, RAYS_TURN_SECONDS,
                 [rays = _prizeRays](float degrees) {
                     rays->Object().SetLocalRotation(FromEuler({0, 0, degrees}));
                 })
        .Eased(Ease::Linear)
        .Loops(FOREVER);
    Tween::KillAll(*_topPrizeBox);
    // A bob killed halfway leaves the box off its rest height. Without this reset the next bob
    // would start from there instead of running between 0 and 10.
    _topPrizeBox->SetAnchoredY(0);
    Tween::Scale(*_topPrizeBox, 1, POP_SECONDS).From(0).Delay(TOP_PRIZE_DELAY).Eased(Ease::OutBack);
    // Starts at 0.7 + 0.35 = 1.05 seconds, just as the pop above ends.
    ui::TweenAnchoredY(*_topPrizeBox, TOP_PRIZE_BOB, TOP_PRIZE_BOB_SECONDS)
        .Delay(TOP_PRIZE_DELAY + POP_SECONDS)
        .Eased(Ease::InOutQuad)
        .Loops(FOREVER, Loop::Yoyo);
    Tween::KillAll(*_gridBody);
    // Out of sight until it pops, so that the empty grid does not flash up first.
    _gridBody->Object().SetLocalScale(0);
    Tween::Scale(*_gridBody, 1, POP_SECONDS).Delay(GRID_DELAY).Eased(Ease::OutBack);
}

// Fills the places from the first on: with two keys, images 0 and 1 show and image 2 stays hidden.
// OnChestClicked takes the last shown key, so the two must keep the same order.
void ChestroomPanel::ShowKeys() {
    const int keys = ChestroomController::KeysCount();
    for (size_t i = 0; i < _keyImages.size(); ++i) {
        _keyImages[i]->SetVisible(static_cast<int>(i) < keys);
        // OnUserRewarded starts its keys transparent and enlarged, so colour and scale are put
        // back as well as visibility.
        _keyImages[i]->SetColor(WHITE);
        _keyImages[i]->Object().SetLocalScale(1);
    }
}

void ChestroomPanel::InitializeChests() {
    for (int i = 0; i < CHESTS; ++i) {
        _chestroomSlots[i]->Initialize(FIRST_CHEST_DELAY + CHEST_STAGGER * static_cast<float>(i),
                                       [this](ChestroomSlot& chest) { OnChestClicked(chest); });
    }
}

// Settles on one candidate for the grand prize and uses it for both the deal and the picture above
// the grid. The random character is asked for once, since a second call could return a different
// one.
void ChestroomPanel::InitializePrizes() {
    std::optional<int> candidate;
    if (OptimizationHelper::IsStarRoadEnabled()) {
        const SkinParameters* character = CharactersController::Instance
                                              ? CharactersController::Instance->GetRandomLockedCharacter()
                                              : nullptr;
        // No locked character left means an XP grand prize; the ordinary skins are not tried while
        // the star road is on.
        candidate = character ? std::optional(character->skinIndex) : std::nullopt;
    } else if (const SkinParameters* skin =
                   SkinManager::Instance ? SkinManager::Instance->GetNextSkin() : nullptr) {
        candidate = skin->skinIndex;
    }
    _orderedPrizes = DealChestroomPrizes(Config(), candidate, Random::Shared());
    _prizeIndex = 0;
    // Must follow the same rule as DealChestroomPrizes, or the room would advertise a prize it did
    // not deal. Candidate 7 gives {-1, 7} in both places, and no candidate gives {GrandTier, -1}.
    ShowGrandPrize(candidate ? ChestroomPrize{-1, *candidate} : ChestroomPrize{Config().GrandTier, -1});
}

void ChestroomPanel::ShowGrandPrize(const ChestroomPrize& grand) {
    const SkinParameters* look = LookOfPrize(grand);
    // An XP prize has no look, and that null is what selects the amount row over the skin icon.
    _topPrizeXPGO->SetVisible(!look);
    _skinIcon->SetVisible(look != nullptr);
    if (look) {
        _skinIcon->SetSprite(look->skinIcon);
    } else {
        // Chosen again at each opening because the star road setting may differ from what it was
        // at Build.
        _topPrizeXpIcon->SetSprite(ChestroomXpIcon());
        _topPrizeText->SetText(std::to_string(grand.currencyValue));
    }
}

void ChestroomPanel::RefreshButtons() {
    // Undoes the lock that OnRVPressed puts on the three buttons while a video runs.
    for (theme::Button* button : {_backButton.Get(), _continueButton.Get(), _rvButton.Get()}) {
        button->SetInteractable(true);
    }
    // Tested before the key count, so a player with keys to spare but no chest to spend them on
    // can still leave. OnExitPressed makes the same exception.
    if (IsAllOpened()) {
        HideButton(*_rvButton);
        ShowButtonAnimation(*_continueButton, 0);
        ShowButtonAnimation(*_backButton, 0);
    } else if (ChestroomController::KeysCount() > 0) {
        // With keys in hand and chests closed, the chests are the only thing left to press.
        HideButton(*_continueButton);
        HideButton(*_rvButton);
        HideButton(*_backButton);
    } else if (SDKManager::IsAdReady(VIDEO_PLACEMENT)) {
        ShowButtonAnimation(*_rvButton, 0);
        OptimizationCustomEventTrackerWrapper::TrackShowEvent(VIDEO_PLACEMENT, true);
        ShowButtonAnimation(*_continueButton, 0);
        ShowButtonAnimation(*_backButton, 0);
    } else {
        ShowButtonAnimation(*_continueButton, 0);
        ShowButtonAnimation(*_backButton, 0);
        HideButton(*_rvButton);
    }
}

void ChestroomPanel::ShowButtonAnimation(SceneObject& button, float delay) {
    // A button already up is left alone, so repeated refreshes do not replay its pop.
    if (button.IsActiveSelf()) {
        return;
    }
    button.SetActive(true);
    Tween::Scale(button, 1, POP_SECONDS).From(0).Delay(delay).Eased(Ease::OutBack);
}

void ChestroomPanel::HideButton(SceneObject& button) {
    // Stops a pop that is still running or waiting, so it cannot go on changing the scale of a
    // hidden button.
    Tween::KillAll(button);
    button.SetActive(false);
}

int ChestroomPanel::CurrentChests() const {
    int closed = 0;
    for (const Ref<ChestroomSlot>& slot : _chestroomSlots) {
        // An empty reference counts as no chest. Before Build has filled the slots the result is
        // therefore 0, and IsAllOpened is true.
        closed += slot && !slot->Reedemed() ? 1 : 0;
    }
    return closed;
}

void ChestroomPanel::OnChestClicked(ChestroomSlot& chest) {
    const int keys = ChestroomController::KeysCount();
    // Nothing has been changed yet at this point, so a refused tap costs no key and leaves the
    // chest closed.
    if (!_isVisible || keys <= 0 || chest.Reedemed() ||
        _prizeIndex >= static_cast<int>(_orderedPrizes.size())) {
        return;
    }
    // The index moves with the taps, not with the chest's place in the grid: whichever chest is
    // tapped first gets prize 0, the next one prize 1.
    const ChestroomPrize prize = _orderedPrizes[static_cast<size_t>(_prizeIndex++)];
    // With three keys, image 2 flies off first, then 1, then 0. The count must not exceed the
    // number of key images, or this index runs past the array.
    ui::Image& source = *_keyImages[static_cast<size_t>(keys - 1)];
    SceneObject& key = theme::AddIcon(*_flights, "flyingKey", theme::KeyIcon(), KEY_SIZE).Free().Object();
    key.SetPosition(source.Object().Position());
    source.SetVisible(false);
    // The key and its prize go in the same frame, so that leaving the room or the game at any moment keeps
    // both or neither.
    ChestroomController::SetKeysCount(keys - 1);
    Pay(prize);
    // The slot only displays the prize. It calls back later with the amount, and for XP prizes
    // only, to start the flight to the rank icon.
    chest.Redeem(prize, key,
                 [this](int amount, SceneObject& origin) { ShowCurrenciesAnimation(amount, origin); });
    // Comes last because it reads the lowered key count and this chest's opened flag, which Redeem
    // sets at once rather than when the animation ends.
    RefreshButtons();
}

void ChestroomPanel::Pay(const ChestroomPrize& prize) {
    if (prize.IsSkin()) {
        PaySkin(prize.skinIndex);
    } else if (RankManager::Instance) {
        RankManager::Instance->AddXpReward(prize.currencyValue, Vec3(0), XP_SOURCE, false);
    }
}

void ChestroomPanel::PaySkin(int skinIndex) {
    if (OptimizationHelper::IsStarRoadEnabled()) {
        if (CharactersController* characters = CharactersController::Instance.Get()) {
            // Prizes carry a skin index but characters are unlocked by id, hence the conversion.
            characters->UnlockCharacter(characters->GetCharacterIdFromIndex(skinIndex), XP_SOURCE);
        }
        return;
    }
    SkinManager* skins = SkinManager::Instance.Get();
    // The next skin is asked for again, since the deal was made when the room opened.
    // UnlockNextSkin takes no index, so calling it without this match could unlock a skin other
    // than the prize.
    if (const SkinParameters* next = skins ? skins->GetNextSkin() : nullptr;
        next && next->skinIndex == skinIndex) {
        skins->UnlockNextSkin();
    }
    // While ranks unlock characters the line above gives nothing, and the prize is owned all the same.
    PlayerData::Instance().SetSkinUnlocked(skinIndex);
    if (App::Instance) {
        App::Instance->currentSkinIndex = skinIndex;
    }
    // With a HomeManager the rest is left to OnChangeSkin. Without one, as the lines below show,
    // the new skin is written to the player data and saved here.
    if (HomeManager::Instance) {
        HomeManager::Instance->OnChangeSkin();
        return;
    }
    PlayerData::Instance().skin = skinIndex;
    PlayerData::Instance().SaveData();
}

// Reached 3.6 seconds after the tap: 1.5 for the key's flight and 2.1 for FLIGHT_TO_RANK_AT. Pay
// has added the XP long before, so losing this animation loses no reward.
void ChestroomPanel::ShowCurrenciesAnimation(int currencyAmount, SceneObject& origin) {
    _coinAnimScript->PlayAnim({.coinCount = currencyAmount,
                               .startPos = origin.GetOrAdd<ui::Rect>().ScreenCenter(),
                               .target = _rankIcon->Object(),
                               .shakeTarget = true});
}

void ChestroomPanel::OnExitPressed() {
    // Keys are for spending: the way out shows only once they are, but a tap may come before it hides.
    if (ChestroomController::KeysCount() > 0 && !IsAllOpened()) {
        return;
    }
    Hide();
}

void ChestroomPanel::Hide() {
    // Clears the flag and tests its old value in one step, so a second call returns here and the
    // callback cannot run twice.
    if (!std::exchange(_isVisible, false)) {
        return;
    }
    _content->SetActive(false);
    _shake.Stop();
    Tween::KillAll(*_prizeRays);
    Tween::KillAll(*_topPrizeBox);
    for (SceneObject* flight : _flights->Object().Children()) {
        flight->Destroy();
    }
    // Moved out before the call, with the flag already cleared, so a callback may call Show again:
    // it opens a new session and its own callback is not overwritten afterwards.
    if (auto closed = std::exchange(_onClosed, nullptr)) {
        closed();
    }
}

void ChestroomPanel::OnRVPressed() {
    if (_rvBtn->IsHandleInProgress() || !_isVisible) {
        return;
    }
    // No way out until the video has answered, so that its keys land in this room.
    for (theme::Button* button : {_backButton.Get(), _continueButton.Get(), _rvButton.Get()}) {
        button->SetInteractable(false);
    }
    // The answer arrives in OnUserRewarded, which unlocks the buttons through RefreshButtons.
    StartRoutine(_rvBtn->HandleRvClick(
        this, [this](bool rewarded) { OnUserRewarded(rewarded); }, std::string(VIDEO_PLACEMENT)));
}

void ChestroomPanel::OnUserRewarded(bool rewarded) {
    // The reward counts only in an open room with no keys, which is why all three key pictures can
    // be animated from nothing.
    if (rewarded && _isVisible && ChestroomController::KeysCount() == 0) {
        ChestroomController::CollectKey(false, ChestroomController::MOST_KEYS);
        _keysRewardedParticles->SetVisible(true);
        Tween::Scale(*_keysRewardedParticles, 1, 0.5f).From(0).Eased(Ease::OutBack);
        // The sunburst is fully grown at 0.5 seconds, holds, then fades from 1.2 to 1.6. From(1)
        // restores the alpha that an earlier reward left at 0.
        ui::TweenAlpha(*_keysRewardedParticles, 0, 0.4f).From(1).Delay(1.2f);
        for (size_t i = 0; i < _keyImages.size(); ++i) {
            ui::Image& key = *_keyImages[i];
            const float delay = NEW_KEY_DELAY + CHEST_STAGGER * static_cast<float>(i);
            key.SetVisible(true);
            // Transparent until its own delay is over (0.5, 0.57 and 0.64 seconds); otherwise a
            // key at five times its size would hang there waiting.
            key.SetColor(WHITE.WithAlpha(0));
            key.Object().SetLocalScale(NEW_KEY_SCALE);
            Tween::Scale(key, 1, POP_SECONDS).Delay(delay).Eased(Ease::OutBounce);
            ui::TweenAlpha(key, 1, POP_SECONDS).Delay(delay);
        }
    }
    // Runs without a reward too, since all three buttons were disabled when the video was
    // requested.
    RefreshButtons();
}

Routine ChestroomPanel::RandomShake() {
    for (;;) {
        // Waiting comes first, so the earliest shake is at 4 seconds, well after the last chest
        // has settled at 1.36 + 0.3 = 1.66.
        co_await Seconds(SHAKE_PERIOD);
        // Gathered anew each round, because chests may have been opened during the wait.
        std::vector<ChestroomSlot*> closed;
        for (const Ref<ChestroomSlot>& slot : _chestroomSlots) {
            if (!slot->Reedemed()) {
                closed.push_back(slot.Get());
            }
        }
        // Ends the routine once nothing is left to shake; the next Show starts another.
        if (closed.empty()) {
            co_return;
        }
        // The upper bound of Range is exclusive: three closed chests give an index of 0, 1 or 2.
        // The separate generator keeps these picks from using up numbers of the shared one that
        // deals the prizes.
        closed[static_cast<size_t>(_shakeChance.Range(0, static_cast<int>(closed.size())))]->ShakeAnimation(
            0);
    }
}

} // namespace game
