#include "host/java/desktop/DesktopJavaSide.h"

#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <array>

namespace game {

namespace {

constexpr std::string_view BANNER = "banner";
/// Every other full-screen position is a rewarded video.
constexpr std::array<std::string_view, 5> INTERSTITIALS{"level_win", "level_fail", "game_win", "game_fail",
                                                        "exit_game"};

bool IsVideo(std::string_view position) {
    return position != BANNER && std::ranges::find(INTERSTITIALS, position) == INTERSTITIALS.end();
}

const std::string& Position(const JavaCall& call) {
    return std::get<std::string>(call.arguments.at(0));
}

} // namespace

DesktopJavaSide::DesktopJavaSide(std::string channel) : _channel(std::move(channel)) {}

DesktopJavaSide::~DesktopJavaSide() = default;

JavaValue DesktopJavaSide::Perform(const JavaCall& call) {
    const std::map<std::string_view, std::string_view> texts{
        {"getChannel", _channel}, {"getAppid", "gulptown"}, {"getPrjid", "desktop"}};
    if (const auto text = texts.find(call.method); text != texts.end()) {
        return std::string(text->second);
    }
    if (call.method == "isAdReady") {
        return IsAdReady(Position(call));
    }
    if (call.method == "openAd") {
        OpenAd(Position(call));
    } else if (call.method == "applicationExit") {
        engine::Application::RequestQuit();
    }
    return EmptyValue(call.result);
}

bool DesktopJavaSide::IsAdReady(std::string_view position) const {
    return IsVideo(position) ? _videoOutcome != VideoOutcome::Unready : ShowsAds();
}

void DesktopJavaSide::OpenAd(const std::string& position) {
    if (position == BANNER) {
        return;
    }
    const bool video = IsVideo(position);
    const Showing showing{.position = position,
                          .succeeds = !video || _videoOutcome == VideoOutcome::Reward,
                          .secondsLeft = video ? VIDEO_SECONDS : INTERSTITIAL_SECONDS};
    if (!ShowsAds()) {
        Answer(showing);
        return;
    }
    _showings.push_back(showing);
    if (_showings.size() == 1) {
        ShowNext();
    }
}

void DesktopJavaSide::Advance(double realSeconds) {
    if (_showings.empty()) {
        return;
    }
    Showing& showing = _showings.front();
    showing.secondsLeft -= realSeconds;
    if (showing.secondsLeft <= 0) {
        Answer(showing);
        _showings.pop_front();
        ShowNext();
    }
}

void DesktopJavaSide::ShowNext() {
    engine::Application::SetSuspended(IsShowingFullScreenAd());
}

void DesktopJavaSide::Answer(const Showing& showing) {
    const nlohmann::json answer{{"adName", showing.position}, {"adResult", showing.succeeds ? 0 : 1}};
    Post({"ADManager", "VideoCallBack",
          answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

} // namespace game
