#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "liveops/stickers/StickerCollectionsData.h"

#include <array>
#include <string>

namespace game {

namespace theme {
class Badge;
}

/// One sticker's cell on a collection's page: found, it shows in colour with its name and rarity stars;
/// missing, as its dark silhouette under a question mark. A new one plays its reveal once.
class StickerView final : public engine::ui::Placeable<StickerView> {
public:
    static constexpr engine::Vec2 SIZE{150, 160};

    void Initialize(const std::string& collectionId, const StickerData& data, float delay);
    bool ShowsSilhouette() const { return _silhouette; }
    int StarsShown() const;
    const engine::ui::Label& Name() const { return *_name; }

private:
    void Build() override;
    void ShowStars(int rarity, float delay);
    void RevealNew(const std::string& collectionId, const std::string& stickerId, float delay);
    void ShowCollected(float delay);
    void ShowMissing(float delay);
    void KillTweens();

    engine::Ref<engine::ui::Image> _questionMark;
    engine::Ref<engine::ui::Label> _name;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<theme::Badge> _badge;
    std::array<engine::Ref<engine::ui::Image>, 3> _stars;
    engine::Ref<engine::ui::Image> _particles;
    bool _silhouette = false;
};

} // namespace game
