/*
 * Holds the sticker album and the count of packs ready to open, and keeps both in Preferences.
 * Initialize loads the saved album or copies the defaults, and the lookups read that copy. Opening
 * a pack takes two calls in order: GetNextSticker draws a sticker and remembers its place, then
 * OpenPack marks it collected, saves, and uses up one pack. The first version unlocks collections
 * during the draw, at the totals in UNLOCK_STEPS; the second does so when a pack fills a
 * collection. A separate counter of levels decides when a match may offer a pack.
 */
#include "liveops/stickers/StickerCollectionsController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "liveops/stickers/StickerCollectionsHomeButtons.h"
#include "match/core/ports/DailyMissionsPort.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view NOT_INITIALIZED = "StickerCollectionsController not initialized";
constexpr std::string_view PACK_ITEM = "sticker_pack";
/// The second version draws from collections with at most this many stickers, whatever their size.
constexpr int VERSION2_MOST_COLLECTED = 8;

int CollectedIn(const StickerCollectionData& collection) {
    return static_cast<int>(std::ranges::count_if(collection.entries, &StickerData::collected));
}

// Measured against the fixed COLLECTION_SIZE, not the number of entries the collection has.
bool IsFull(const StickerCollectionData& collection) {
    return CollectedIn(collection) >= StickerCollectionsController::COLLECTION_SIZE;
}

/// Places of the stickers not collected yet.
std::vector<int> MissingPlaces(const StickerCollectionData& collection) {
    std::vector<int> places;
    for (int i = 0; i < static_cast<int>(collection.entries.size()); ++i) {
        if (!collection.entries[i].collected) {
            places.push_back(i);
        }
    }
    return places;
}

// Returns -1 when there is nothing to pick; GetNextSticker turns a negative place into a null
// result.
int PickUniformly(const std::vector<int>& places) {
    return places.empty() ? -1 : places[Random::Range(0, static_cast<int>(places.size()))];
}

} // namespace

/// At once rather than when first enabled: the home's tabs ask for the album as they are made.
void StickerCollectionsController::Build() {
    // With the feature off nothing is loaded and Instance is not set here, so users of Instance
    // have to test it.
    if (!FeatureManager::Config().StickerCollections) {
        return;
    }
    // A second copy destroys itself before loading, which leaves the first one's album in memory
    // as the one in use.
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    // Loaded before KeepAsOnly is given Instance, so whoever finds the controller through it finds
    // a filled album.
    Initialize();
    KeepAsOnly(*this, Instance);
}

bool StickerCollectionsController::IsLive() {
    return FeatureManager::Config().StickerCollections &&
           OptimizationHelper::HasPlayed(Config().FirstTimeAppearLevel);
}

const StickerCollectionsConfig& StickerCollectionsController::Config() {
    return Configs().stickerCollectionsConfig;
}

void StickerCollectionsController::Initialize() {
    if (_isInitialized) {
        return;
    }
    const std::string saved = Preferences::GetString(COLLECTIONS_KEY);
    std::optional<StickerCollectionsData> read;
    // An empty string means no save yet and leads to the defaults without a warning; text that
    // does not parse leads there with one.
    if (!saved.empty() && !(read = FromJson<StickerCollectionsData>(saved))) {
        // Nothing else holds the album, so the player starts it again rather than losing the game.
        Log::Warning("The saved sticker collections cannot be read; starting from the defaults");
    }
    if (read) {
        // A readable save replaces the defaults whole, in its own order; the two are not merged.
        _collections = std::move(*read);
    } else {
        _collections = _content.defaults;
        // The order matters later: FirstLocked unlocks the first locked collection in this list.
        // Equal indexes keep the order of the defaults.
        std::ranges::stable_sort(_collections.entries, {}, &StickerCollectionData::index);
    }
    _isInitialized = true;
}

int StickerCollectionsController::CollectedStickersCount() const {
    int count = 0;
    for (const StickerCollectionData& collection : Collections()) {
        // A locked collection adds nothing, even if some of its stickers are marked collected.
        count += collection.locked ? 0 : CollectedIn(collection);
    }
    return count;
}

// Counts the missing stickers of locked collections too. With one collection at 4 of 9 and another
// locked and empty, the result is 5 + 9 = 14. SetStickerPackReady uses this as its ceiling.
int StickerCollectionsController::StickerPacksAvailableCount() const {
    int count = 0;
    for (const StickerCollectionData& collection : Collections()) {
        count += static_cast<int>(MissingPlaces(collection).size());
    }
    return count;
}

// Locked collections count towards the target but not towards the collected total, so the album is
// complete only once they are open as well. An album with no collections counts as complete, since
// 0 >= 0.
bool StickerCollectionsController::IsCompleted() const {
    return CollectedStickersCount() >= COLLECTION_SIZE * static_cast<int>(Collections().size());
}

// With three collections of nine and 20 stickers collected, 27 - 20 = 7 are missing.
int StickerCollectionsController::MissingStickers() const {
    return COLLECTION_SIZE * static_cast<int>(Collections().size()) - CollectedStickersCount();
}

std::vector<std::pair<std::string, StickerCollectionsStatus>>
StickerCollectionsController::GetCollectionsStatus() const {
    std::vector<std::pair<std::string, StickerCollectionsStatus>> statuses;
    if (!_isInitialized) {
        Log::Error("{}", NOT_INITIALIZED);
        return statuses;
    }
    for (const StickerCollectionData& collection : Collections()) {
        // A sticker has to be both collected and new here, while HasNewSticker below looks at
        // isNew alone.
        const bool hasNew = std::ranges::any_of(collection.entries, [](const StickerData& sticker) {
            return sticker.collected && sticker.isNew;
        });
        statuses.emplace_back(collection.collectionId,
                              StickerCollectionsStatus{hasNew, CollectedIn(collection), collection.locked});
    }
    return statuses;
}

bool StickerCollectionsController::HasNewSticker() const {
    return std::ranges::any_of(Collections(), [](const StickerCollectionData& collection) {
        return std::ranges::any_of(collection.entries, &StickerData::isNew);
    });
}

// Returns a pointer into the album itself, valid as long as the list is not rebuilt. Null means an
// unknown id or a controller not yet initialized; the second case is also logged.
const StickerCollectionData*
StickerCollectionsController::GetCollection(std::string_view collectionId) const {
    if (!_isInitialized) {
        Log::Error("{}", NOT_INITIALIZED);
        return nullptr;
    }
    const auto found = std::ranges::find(Collections(), collectionId, &StickerCollectionData::collectionId);
    return found == Collections().end() ? nullptr : &*found;
}

StickerCollectionData* StickerCollectionsController::FindCollection(std::string_view collectionId) {
    // Reuses the const search. Casting const away is allowed because this method is not const, so
    // the album it points into is not const either.
    return const_cast<StickerCollectionData*>(std::as_const(*this).GetCollection(collectionId));
}

Sprite StickerCollectionsController::GetStickerSprite(std::string_view collectionId,
                                                      std::string_view stickerId) const {
    if (!_isInitialized) {
        Log::Error("{}", NOT_INITIALIZED);
        return {};
    }
    // The picture comes from a callable in the content; if none is set, the result is an empty
    // sprite.
    return _content.sticker ? Sprite::FromTexture(_content.sticker(collectionId, stickerId)) : Sprite();
}

const StickerCollectionGraphic&
StickerCollectionsController::GetGraphic(std::string_view collectionId) const {
    // Static, so that the reference returned outlives the call when there are no graphics at all.
    // An unknown id otherwise gets the first graphic, which is why callers need no null test.
    static const StickerCollectionGraphic NONE{};
    const std::vector<StickerCollectionGraphic>& graphics = _content.graphics;
    const auto found = std::ranges::find(graphics, collectionId, &StickerCollectionGraphic::colelctionId);
    if (found != graphics.end()) {
        return *found;
    }
    return graphics.empty() ? NONE : graphics.front();
}

Sprite StickerCollectionsController::GetHeaderSprite(std::string_view collectionId) const {
    const StickerCollectionGraphic& graphic = GetGraphic(collectionId);
    // A graphic that has no header picture of its own borrows the first one's. The test for an
    // empty list keeps front() from being called on it.
    if (graphic.sprite || _content.graphics.empty()) {
        return Sprite::FromTexture(graphic.sprite);
    }
    return Sprite::FromTexture(_content.graphics.front().sprite);
}

Color StickerCollectionsController::GetCollectionColor(std::string_view collectionId) const {
    return GetGraphic(collectionId).color;
}

Color StickerCollectionsController::GetCollectionBarBackgroundMainColor(std::string_view collectionId) const {
    return GetGraphic(collectionId).barBackgroundMainColor;
}

Color StickerCollectionsController::GetCollectionBarBackgroundSecondaryColor(
    std::string_view collectionId) const {
    return GetGraphic(collectionId).barBackgroundSecondaryColor;
}

bool StickerCollectionsController::IsCollectionCompleted(std::string_view collectionId) const {
    const StickerCollectionData* collection = GetCollection(collectionId);
    // Asks about the entries the collection has: an empty list counts as completed, an unknown id
    // does not.
    return collection && std::ranges::all_of(collection->entries, &StickerData::collected);
}

bool StickerCollectionsController::IsCollectionRedeemed(std::string_view collectionId) const {
    const StickerCollectionData* collection = GetCollection(collectionId);
    return collection && collection->isRedeemed;
}

// Does not check that the collection is complete; the caller must, as
// StickerCollectionPanel::PayReward does. Saved at once so that the mark survives a restart.
void StickerCollectionsController::RedeemCollection(std::string_view collectionId) {
    if (StickerCollectionData* collection = FindCollection(collectionId)) {
        collection->isRedeemed = true;
        SaveCollection();
    }
}

void StickerCollectionsController::ShowStickerCollectionsButton(bool show) const {
    StickerCollectionsHomeButtons* button = StickerCollectionsHomeButtons::Instance.Get();
    if (!button) {
        return;
    }
    // Asking to show the button still hides it until the player has played the level at which
    // stickers first appear.
    if (show && OptimizationHelper::HasPlayed(Config().FirstTimeAppearLevel)) {
        button->Show(HasNewSticker());
    } else {
        button->Hide();
    }
}

void StickerCollectionsController::NewStickerAnimationSeen(std::string_view collectionId,
                                                           std::string_view stickerId) {
    StickerCollectionData* collection = FindCollection(collectionId);
    if (!collection) {
        return;
    }
    for (StickerData& sticker : collection->entries) {
        if (sticker.stickerId == stickerId) {
            sticker.isNew = false;
        }
    }
    if (OptimizationHelper::IsMainMenuV2Enabled()) {
        // The badge covers the whole album: with two new stickers, seeing one still raises true,
        // and seeing the second raises false.
        NotificationListener::Raise(badge::NEW_STICKER, HasNewSticker());
    }
    SaveCollection();
}

void StickerCollectionsController::SaveCollection() const {
    Preferences::SetString(COLLECTIONS_KEY, ToJson(_collections));
    Preferences::Save();
}

int StickerCollectionsController::ReadyPacks() {
    // Written within the stickers still to find. A save that holds fewer than none, or more than the album
    // has stickers, is damaged; the bound is the whole album's, which stays put while a pack is being opened.
    const int stored = std::max(Preferences::GetInt(PACKS_READY_KEY), 0);
    // With three collections of nine, a stored 40 reads as 27 and a stored -3 as 0. Without an
    // instance there is no album to measure, and just the lower bound applies.
    return Instance
               ? std::min<int>(stored, CollectionSize() * static_cast<int>(Instance->Collections().size()))
               : stored;
}

void StickerCollectionsController::SetStickerPackReady(int qty) const {
    // With 4 stickers missing, a request for 6 packs stores 4, so that no pack is left without a
    // sticker to give.
    Preferences::SetInt(PACKS_READY_KEY, std::min(qty, StickerPacksAvailableCount()));
    Preferences::Save();
}

// OpenPack calls this after marking its sticker. With 5 missing and 5 ready, 4 are missing by now,
// yet ReadyPacks still reads 5 and 4 is stored. Bounding the read by the missing stickers would
// give 4 and store 3, losing a pack.
void StickerCollectionsController::SetStickerPackNotReady() {
    Preferences::SetInt(PACKS_READY_KEY, std::max(ReadyPacks() - 1, 0));
    Preferences::Save();
}

void StickerCollectionsController::ReportNewPack(std::string_view source) const {
    OptimizationCustomEventTrackerWrapper::TrackNewItem(PACK_ITEM, source, PACK_ITEM);
}

void StickerCollectionsController::AddStickerPack(std::string_view source) const {
    SetStickerPackReady(ReadyPacks() + 1);
    ReportNewPack(source);
}

void StickerCollectionsController::CollectStickersPack(std::string_view source) const {
    // Restarts the level counter without a save of its own; the save made by AddStickerPack comes
    // after it.
    StickerPackCollected();
    AddStickerPack(source);
    SoundManager::PlaySound("PointCollect");
    VibrationUtils::Vibrate(VibrationType::Medium);
}

// Sends one report for the whole purchase, whatever qty is.
void StickerCollectionsController::PurchaseStickersPacks(int qty, std::string_view source) const {
    SetStickerPackReady(ReadyPacks() + qty);
    ReportNewPack(source);
}

void StickerCollectionsController::StickerPackCollected() {
    Preferences::SetInt(MISSING_LEVELS_KEY, Config().AppearLevelInterval);
}

// The level counter must have run down to zero or less, and a completed album offers no more
// packs.
bool StickerCollectionsController::IsStickersPackLevel(int level) const {
    return FeatureManager::Config().StickerCollections && level >= Config().FirstTimeAppearLevel &&
           !IsCompleted() && MissingLevels() <= 0;
}

// With an interval of 3, three calls bring the counter to 0. It goes on below zero until a pack is
// collected, which is why IsStickersPackLevel tests for <= 0.
void StickerCollectionsController::UpdateStickerPackSpawnCounter() {
    if (OptimizationHelper::HasPlayed(Config().FirstTimeAppearLevel)) {
        Preferences::SetInt(MISSING_LEVELS_KEY, MissingLevels() - 1);
    }
}

int StickerCollectionsController::MissingLevels() {
    return Preferences::GetInt(MISSING_LEVELS_KEY);
}

// Matches the exact total, not "at least": a step applies only while the count stands on it.
bool StickerCollectionsController::IsUnlockStep(int collected) const {
    return std::ranges::find(UNLOCK_STEPS, collected) != UNLOCK_STEPS.end();
}

StickerCollectionData* StickerCollectionsController::FirstLocked() {
    const auto found = std::ranges::find_if(_collections.entries, &StickerCollectionData::locked);
    return found == _collections.entries.end() ? nullptr : &*found;
}

// Prefers an open collection with no stickers, then the one with the fewest. With open collections
// at 3, 0 and 5 it takes the one at 0. With 3 and 5 it takes the one at 3, unless the total is at
// a step and a locked collection is left to open.
StickerCollectionData* StickerCollectionsController::ChooseVersion1Collection() {
    std::vector<StickerCollectionData*> open;
    for (StickerCollectionData& collection : _collections.entries) {
        if (!collection.locked && !IsFull(collection)) {
            open.push_back(&collection);
        }
    }
    const auto empty =
        std::ranges::find_if(open, [](const StickerCollectionData* c) { return CollectedIn(*c) == 0; });
    // A step unlocks one collection: the one it unlocked stays empty until its first sticker is opened, so a
    // second draw at the same count takes that one instead of unlocking another.
    if (IsUnlockStep(CollectedStickersCount()) && empty == open.end()) {
        if (StickerCollectionData* locked = FirstLocked()) {
            // Changed in memory only; the next SaveCollection, normally the one in OpenPack,
            // writes it.
            locked->locked = false;
            return locked;
        }
        Log::Error("No new Collection to unlock!");
    }
    if (empty != open.end()) {
        return *empty;
    }
    // The first in the list wins a tie. If no collection is open the search returns the end, which
    // becomes null.
    const auto fewest =
        std::ranges::min_element(open, {}, [](const StickerCollectionData* c) { return CollectedIn(*c); });
    return fewest == open.end() ? nullptr : *fewest;
}

StickerCollectionData* StickerCollectionsController::ChooseVersion2Collection() {
    std::vector<StickerCollectionData*> candidates;
    for (StickerCollectionData& collection : _collections.entries) {
        if (!collection.locked && CollectedIn(collection) <= VERSION2_MOST_COLLECTED) {
            candidates.push_back(&collection);
        }
    }
    // Candidates are equally likely, however many stickers they still miss.
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

int StickerCollectionsController::DrawVersion1Sticker(const StickerCollectionData& collection) {
    // Each missing sticker is entered 5 - rarity times: the rarer, the less often drawn.
    std::vector<int> weighted;
    for (const int place : MissingPlaces(collection)) {
        // Missing stickers of rarity 1 and 4 enter 4 times and once, so they are drawn 4 and 1
        // times in 5. The floor of 0 matters from rarity 6 up, where the count would be negative.
        weighted.insert(weighted.end(), std::max(5 - collection.entries[place].rarity, 0), place);
    }
    // Only stickers of rarity 5 or more are left: each is as likely as the others.
    return weighted.empty() ? DrawVersion2Sticker(collection) : PickUniformly(weighted);
}

int StickerCollectionsController::DrawVersion2Sticker(const StickerCollectionData& collection) {
    return PickUniformly(MissingPlaces(collection));
}

// Draws a sticker without giving it. The result points into the album, and collectionId is cleared
// first so that it is empty whenever null is returned. In the first version the draw itself can
// unlock a collection.
const StickerData* StickerCollectionsController::GetNextSticker(std::string& collectionId) {
    collectionId.clear();
    if (!_isInitialized) {
        Log::Error("{}", NOT_INITIALIZED);
        return nullptr;
    }
    StickerCollectionData* collection =
        IsVersion2() ? ChooseVersion2Collection() : ChooseVersion1Collection();
    const int place = !collection    ? -1
                      : IsVersion2() ? DrawVersion2Sticker(*collection)
                                     : DrawVersion1Sticker(*collection);
    if (place < 0) {
        Log::Info("No suitable collection found");
        return nullptr;
    }
    // Remembered as an id and a place; OpenPack looks them up again and checks the range before
    // using them.
    _nextUnlockCollection = collection->collectionId;
    _nextUnlock = place;
    collectionId = collection->collectionId;
    return &collection->entries[place];
}

// Answers without drawing, so unlike GetNextSticker it does not unlock a collection or replace the
// remembered sticker.
bool StickerCollectionsController::CanDrawSticker() const {
    const auto drawable = [](const StickerCollectionData& collection) {
        return !collection.locked && !IsFull(collection);
    };
    if (std::ranges::any_of(Collections(), drawable)) {
        return true;
    }
    // The first version may still open a collection at a step.
    return !IsVersion2() && IsUnlockStep(CollectedStickersCount()) &&
           std::ranges::any_of(Collections(), &StickerCollectionData::locked);
}

void StickerCollectionsController::OpenPack() {
    if (!_isInitialized) {
        Log::Error("{}", NOT_INITIALIZED);
        return;
    }
    // With nothing drawn yet or a place out of range, this stops before the album or the pack
    // count is touched.
    StickerCollectionData* collection = FindCollection(_nextUnlockCollection);
    if (!collection || _nextUnlock < 0 || _nextUnlock >= static_cast<int>(collection->entries.size())) {
        Log::Error("No sticker drawn to give. Be sure to call GetNextSticker first");
        return;
    }
    StickerData& sticker = collection->entries[_nextUnlock];
    sticker.collected = true;
    sticker.isNew = true;
    // Must follow the marking above: it is the ninth sticker, just collected, that makes the
    // collection full. The unlock then goes into the same save as the sticker.
    if (IsVersion2() && IsFull(*collection)) {
        if (StickerCollectionData* locked = FirstLocked()) {
            locked->locked = false;
        }
    }
    SaveCollection();
    SetStickerPackNotReady();
    OptimizationCustomEventTrackerWrapper::TrackClickEvent("open_sticker_pack", false);
    DailyMissionsPort::Get().Report(DailyMissionKey::CollectStickers, 1);
}

// Opens and fills the whole album, then takes back the last two stickers of the last collection:
// three collections of nine end at 25 of 27. The isNew and isRedeemed marks stay as they were.
void StickerCollectionsController::DebugUnlockAllStickersExceptTwo() {
    for (StickerCollectionData& collection : _collections.entries) {
        collection.locked = false;
        for (StickerData& sticker : collection.entries) {
            sticker.collected = true;
        }
    }
    if (!_collections.entries.empty()) {
        std::vector<StickerData>& last = _collections.entries.back().entries;
        // The sizes are unsigned, so size - 2 would wrap round for a shorter list; there the loop
        // starts at 0 and takes back every sticker.
        for (std::size_t i = last.size() > 2 ? last.size() - 2 : 0; i < last.size(); ++i) {
            last[i].collected = false;
        }
    }
    SaveCollection();
}

} // namespace game
