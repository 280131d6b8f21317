#pragma once

#include "host/java/JavaSide.h"
#include "host/java/desktop/Placeholders.h"

#include <deque>
#include <map>
#include <optional>

namespace game {

enum class VideoOutcome { Reward, Fail, Unready };

/// Stands in for the publisher's Java component. On the channel "common" it shows no ads at all; on any other
/// it shows placeholders. A full-screen one suspends the application, as it would on a phone, and is answered
/// exactly once: when its button is tapped, or by itself after a few seconds.
class DesktopJavaSide final : public JavaSide {
public:
    static constexpr double VIDEO_SECONDS = 3;
    static constexpr double INTERSTITIAL_SECONDS = 2;

    explicit DesktopJavaSide(std::string channel) : _channel(std::move(channel)) {}

    const std::string& Channel() const { return _channel; }
    /// How the videos opened from now on end, whether they run out or are tapped away.
    void SetVideoOutcome(VideoOutcome outcome) { _videoOutcome = outcome; }
    /// From now on a video runs this long before it answers, and one that is unready says so only then.
    void SetVideoSeconds(double seconds) { _slowVideoSeconds = seconds; }
    /// Whether a video or an interstitial is holding up the game's frames.
    bool IsShowingFullScreenAd() const { return !_showings.empty(); }

    bool HasClass(std::string_view /*name*/) override { return true; }
    bool HasActivity() override { return true; }
    bool TakeBackKey() override;

private:
    struct Showing {
        std::string position;
        placeholders::FullScreenKind kind;
        /// The answer's "adResult": 0 for success, 1 for a failure, -1 for not ready.
        int result = 0;
        double seconds = 0;
        double elapsed = 0;
    };

    JavaValue Perform(const JavaCall& call) override;
    void Advance(double realSeconds) override;

    bool ShowsAds() const { return _channel != "common"; }
    bool IsAdReady(std::string_view position) const;
    void Act(const JavaCall& call);
    void OpenAd(const std::string& position);
    Showing VideoShowing(const std::string& position) const;
    void ShowNext();
    void Answer(const Showing& showing);
    /// Takes away what is shown under that name, and keeps `view` in its place.
    void Replace(const std::string& name, engine::SceneObject* view);

    std::string _channel;
    VideoOutcome _videoOutcome = VideoOutcome::Reward;
    std::optional<double> _slowVideoSeconds;
    /// The first is on screen; the others wait their turn.
    std::deque<Showing> _showings;
    std::function<void(float)> _setProgress;
    std::map<std::string, engine::Ref<engine::SceneObject>> _views;
};

} // namespace game
