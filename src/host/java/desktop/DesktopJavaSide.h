#pragma once

#include "host/java/JavaSide.h"

#include <deque>
#include <map>

namespace engine {
class SceneObject;
}

namespace game {

enum class VideoOutcome { Reward, Fail, Unready };

/// Stands in for the publisher's Java component. On the channel "common" it shows no ads at all; on any other
/// it shows placeholders. A full-screen one suspends the application, as it would on a phone, and is answered
/// exactly once: when its button is tapped, or by itself after a few seconds.
class DesktopJavaSide final : public JavaSide {
public:
    static constexpr std::string_view DEFAULT_CHANNEL = "common";
    static constexpr double VIDEO_SECONDS = 3;
    static constexpr double INTERSTITIAL_SECONDS = 2;

    explicit DesktopJavaSide(std::string channel = std::string(DEFAULT_CHANNEL));
    ~DesktopJavaSide() override;

    const std::string& Channel() const { return _channel; }
    /// How the videos opened from now on end.
    void SetVideoOutcome(VideoOutcome outcome) { _videoOutcome = outcome; }
    /// Whether a video or an interstitial is holding up the game's frames.
    bool IsShowingFullScreenAd() const { return !_showings.empty(); }

    bool HasClass(std::string_view /*name*/) override { return true; }
    bool HasActivity() override { return true; }

private:
    struct Showing {
        std::string position;
        bool succeeds = true;
        double secondsLeft = 0;
    };

    JavaValue Perform(const JavaCall& call) override;
    void Advance(double realSeconds) override;

    bool ShowsAds() const { return _channel != DEFAULT_CHANNEL; }
    bool IsAdReady(std::string_view position) const;
    void OpenAd(const std::string& position);
    void OpenSquare(const JavaArguments& arguments);
    void CloseAd(const std::string& position);
    void ShowNext();
    void Answer(const Showing& showing);

    std::string _channel;
    VideoOutcome _videoOutcome = VideoOutcome::Reward;
    /// The first is on screen; the others wait their turn.
    std::deque<Showing> _showings;
};

} // namespace game
