#pragma once

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

#include <optional>

namespace game {

class CoinAnimScript;

namespace theme {
class Button;
class ProgressBar;
} // namespace theme

/// What the two homes' rank buttons share: the bar of the rank being climbed, and the XP tokens that fly to
/// it when a reward is paid. On a rank-up the bar fills, starts again empty and fills to the new progress.
/// A tap opens the characters popup. Each home builds its own button, which shows the rank as it stands
/// and, as the home comes in, flies in the XP that was paid while no button was on the screen (a match's).
class RankButton : public engine::ui::Widget {
public:
    /// The tokens fly over `flightLayer`, from its middle unless a reward says where from.
    explicit RankButton(engine::SceneObject& flightLayer) : _flightLayer(flightLayer) {}

    /// XP shown by the rank buttons: lifetime XP, the rank and the bar's fill. Kept for the run, so that the
    /// next home knows what the last one showed.
    struct Shown {
        int xp = 0;
        int rank = 0;
        float fill = 0;
    };
    static inline engine::Static<std::optional<Shown>> shown;

    /// Shows the rank as it stands, after any flight of XP paid since a rank button last showed it.
    void Initialize();
    /// Tokens fly from `source` (a world position; zero for the button's usual source) after `delay` real
    /// seconds, and the bar follows as the first one lands.
    void AddXp(int reward, engine::Vec3 source, float delay);
    virtual void Show() = 0;
    virtual void Hide() = 0;
    void CALLBACK_BUTTON_OpenCharactersPopup();

    /// A flight is under way, or about to start as the home comes in.
    bool IsAnimating() const { return _isAnimInProgress || PendingXp() > 0; }
    bool IsVisible() const { return _isVisible; }
    int CurrentRank() const { return currentRank; }
    float BarFill() const;

protected:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The moving part, which holds the bar and the icon.
    theme::Button& Face() const { return *_button; }
    theme::ProgressBar& Bar() const { return *_progressBar; }
    /// Where the tokens land.
    virtual engine::SceneObject& FlightTarget() const = 0;
    virtual float FlightDelay(float delay) const = 0;
    /// False where the button takes no flight at the moment.
    virtual bool TakesFlights() const { return true; }
    virtual void OnRankShown(int /*rank*/) {}
    virtual void OnRankUp() {}
    /// The first home of a run, or the same home again, has nothing to fly in.
    int PendingXp() const;
    /// Call off a pending hide; false when the button shows already.
    bool BeginShow();
    /// False while a hide runs, or when a flight puts it off until the flight is over.
    bool BeginHide();
    void EndHide() { _isHiding = false; }

    int currentRank = -1;
    engine::Tween _slide;

private:
    void Remember();
    void FillTo(float fill, std::function<void()> then);
    void LandFirstToken();
    void FinishAfterASecond();
    void ShowCount(float fill, int required);
    engine::Vec2 SourceOnScreen(engine::Vec3 source) const;

    bool _isVisible = false;
    bool _isHiding = false;
    bool _isAnimInProgress = false;
    bool _scheduleClose = false;
    engine::Ref<engine::SceneObject> _flightLayer;
    engine::Ref<theme::Button> _button;
    engine::Ref<theme::ProgressBar> _progressBar;
    engine::Ref<CoinAnimScript> _coinAnimScript;
    engine::Tween _fill;
};

/// The bar's fill for that much XP inside that rank.
float RankFill(int rank, int xp);

} // namespace game
