#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/config/LiveOpsConfigs.h"
#include "liveops/stickers/StickerContent.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// What the authored side hands the collections: the defaults of a new player, the looks, the pictures.
struct StickerCollectionsContent {
    using StickerPicture =
        std::function<engine::Texture(std::string_view collectionId, std::string_view stickerId)>;

    StickerCollectionsData defaults;
    /// The first is the fallback for an unknown collection.
    std::vector<StickerCollectionGraphic> graphics;
    StickerPicture sticker;
};

/// How a collection's tile reads.
struct StickerCollectionsStatus {
    bool hasNewSticker = false;
    int collected = 0;
    bool locked = false;
};

/// The sticker collections for the whole run: the saved album, the packs ready to open, which matches carry a
/// pack, and the draw of the sticker that the next pack gives. The switch `StickerCollections` off, it stays
/// out of the way and is never the Instance.
class StickerCollectionsController final : public engine::Component {
public:
    // Two keys say "Optimisation" and one "Optimization"; players' saves already hold them so.
    static constexpr std::string_view COLLECTIONS_KEY =
        "Kavrin.Optimisation.StickerCollections.CollectionsSaveData";
    static constexpr std::string_view PACKS_READY_KEY =
        "Kavrin.Optimisation.StickerCollections.StickerSPackReady";
    static constexpr std::string_view MISSING_LEVELS_KEY =
        "Kavrin.Optimization.StickerCollections.missingLevelsForPack";
    static constexpr int COLLECTION_SIZE = 9;
    /// Collected stickers at which the first version unlocks the next collection.
    static constexpr std::array<int, 6> UNLOCK_STEPS{15, 30, 45, 50, 55, 60};

    static inline engine::Ref<StickerCollectionsController> Instance;

    explicit StickerCollectionsController(StickerCollectionsContent content) : _content(std::move(content)) {}

    /// The switch is on and the game count has come to the first pack.
    static bool IsLive();
    static const StickerCollectionsConfig& Config();
    static int CollectionSize() { return COLLECTION_SIZE; }
    static bool IsVersion2() { return Config().version == 2; }

    /// Reads the album from the saves, or takes the defaults; once.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<StickerCollectionData>& Collections() const { return _collections.entries; }

    /// In unlocked collections only.
    int CollectedStickersCount() const;
    /// Stickers not found yet, locked collections included.
    int StickerPacksAvailableCount() const;
    /// Every collection unlocked and full.
    bool IsCompleted() const;
    /// Those of locked collections count as missing.
    int MissingStickers() const;
    int GetFirstStickersPackAppearance() const { return Config().FirstTimeAppearLevel; }
    int GetStickersPackAppearamceRatio() const { return Config().AppearLevelInterval; }

    /// One per collection, in the album's order.
    std::vector<std::pair<std::string, StickerCollectionsStatus>> GetCollectionsStatus() const;
    bool HasNewSticker() const;
    const StickerCollectionData* GetCollection(std::string_view collectionId) const;
    engine::Sprite GetStickerSprite(std::string_view collectionId, std::string_view stickerId) const;
    /// Of the collection, or of the first look when it has none.
    const StickerCollectionGraphic& GetGraphic(std::string_view collectionId) const;
    engine::Sprite GetHeaderSprite(std::string_view collectionId) const;
    engine::Color GetCollectionColor(std::string_view collectionId) const;
    engine::Color GetCollectionBarBackgroundMainColor(std::string_view collectionId) const;
    engine::Color GetCollectionBarBackgroundSecondaryColor(std::string_view collectionId) const;
    bool IsCollectionCompleted(std::string_view collectionId) const;
    bool IsCollectionRedeemed(std::string_view collectionId) const;
    /// Its coins are paid; saves.
    void RedeemCollection(std::string_view collectionId);
    /// The classic home's stickers button, from the first pack's game on.
    void ShowStickerCollectionsButton(bool show) const;
    /// The page has played the sticker's reveal; saves.
    void NewStickerAnimationSeen(std::string_view collectionId, std::string_view stickerId);
    void SaveCollection() const;

    // The packs ready to open, never more than the stickers still to find.
    static int ReadyPacks();
    static bool IsStickersPackReady() { return ReadyPacks() != 0; }
    void SetStickerPackReady(int qty) const;
    static void SetStickerPackNotReady();
    /// A pack from the half-time reel or a video.
    void AddStickerPack(std::string_view source) const;
    /// A pack swallowed on the map `source`: the next pack waits for the interval, with a sound and a buzz.
    void CollectStickersPack(std::string_view source) const;
    void PurchaseStickersPacks(int qty, std::string_view source) const;
    static void StickerPackCollected();

    /// For the game count at a match's start.
    bool IsStickersPackLevel(int level) const;
    /// A match that starts without a pack; it may go below zero.
    static void UpdateStickerPackSpawnCounter();
    static int MissingLevels();

    /// The sticker that the next opened pack gives, remembered for OpenPack; none, and an empty id, when
    /// nothing can be drawn. The first version may unlock a collection here, saved with the opening.
    const StickerData* GetNextSticker(std::string& collectionId);
    /// Whether a draw would find a sticker, without drawing.
    bool CanDrawSticker() const;
    /// Gives the remembered sticker: collected and new, saved, one pack used.
    void OpenPack();
    /// For the cheat page: every collection unlocked and every sticker found but the last two.
    void DebugUnlockAllStickersExceptTwo();

private:
    void Build() override;
    StickerCollectionData* FindCollection(std::string_view collectionId);
    StickerCollectionData* FirstLocked();
    /// Of the first version: the collection that the next sticker comes from, unlocking one at a step.
    StickerCollectionData* ChooseVersion1Collection();
    StickerCollectionData* ChooseVersion2Collection();
    static int DrawVersion1Sticker(const StickerCollectionData& collection);
    static int DrawVersion2Sticker(const StickerCollectionData& collection);
    void ReportNewPack(std::string_view source) const;
    bool IsUnlockStep(int collected) const;

    StickerCollectionsContent _content;
    StickerCollectionsData _collections;
    bool _isInitialized = false;
    /// The last draw: its collection's id, and the sticker's place in it (-1 before any).
    std::string _nextUnlockCollection;
    int _nextUnlock = -1;
};

} // namespace game
