/*
 * Answers the game's Java calls on a desktop, with placeholder views in place of ads and web
 * pages. Perform returns texts and readiness directly and leaves actions to Act. Full-screen ads
 * queue in _showings: Advance runs the clock of the first, posts its answer, removes it and lets
 * ShowNext put up the next or resume the application. Views are kept by name in _views, and
 * Replace is where they are swapped or taken away.
 */
#include "host/java/desktop/DesktopJavaSide.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Record.h"

#include <array>

namespace game {

using placeholders::FullScreenKind;

namespace {

// Both an ad position and the key of its view, so closeAd with this position finds the banner. The
// two names below are view keys only.
constexpr const char* BANNER = "banner";
constexpr const char* FULL_SCREEN_VIEW = "full screen";
constexpr const char* PAGE_VIEW = "page";

/// Every other full-screen position is a rewarded video.
constexpr std::array<std::string_view, 5> INTERSTITIALS{"level_win", "level_fail", "game_win", "game_fail",
                                                        "exit_game"};

const std::map<std::string_view, placeholders::Page> PAGES{
    {"openPrivacyPolicy", {"🔒", "TXT_PAGE_PRIVACY"}},
    {"openUserAgreementByWeb", {"📜", "TXT_PAGE_AGREEMENT"}},
    {"openFeedback", {"💬", "TXT_PAGE_FEEDBACK"}},
    {"openMoreGame", {"🎮", "TXT_PAGE_MORE_GAMES"}},
};

struct AdReport {
    std::string adName;
    int adResult = 0;
};

// An unknown position counts as a video, so a new interstitial must be added to INTERSTITIALS.
bool IsVideo(std::string_view position) {
    return position != BANNER && std::ranges::find(INTERSTITIALS, position) == INTERSTITIALS.end();
}

const std::string& Position(const JavaCall& call) {
    return std::get<std::string>(call.arguments.at(0));
}

engine::Vec2 PairAt(const JavaCall& call, std::size_t index) {
    return {std::get<int>(call.arguments.at(index)), std::get<int>(call.arguments.at(index + 1))};
}

} // namespace

JavaValue DesktopJavaSide::Perform(const JavaCall& call) {
    const std::map<std::string_view, std::string_view> texts{
        {"getChannel", _channel}, {"getAppid", "gulptown"}, {"getPrjid", "desktop"}};
    if (const auto text = texts.find(call.method); text != texts.end()) {
        return std::string(text->second);
    }
    if (call.method == "isAdReady") {
        return IsAdReady(Position(call));
    }
    // A method that Act does not know has no effect, yet the caller still gets an empty value of
    // the type it asked for.
    Act(call);
    return EmptyValue(call.result);
}

void DesktopJavaSide::Act(const JavaCall& call) {
    if (call.method == "openAd") {
        OpenAd(Position(call));
    } else if (call.method == "openYsAd" && ShowsAds()) {
        // The arguments are the position at 0, the size at 1 and 2, and the corner at 3 and 4,
        // whereas ShowSquare takes the corner first.
        Replace(Position(call), &placeholders::ShowSquare(PairAt(call, 3), PairAt(call, 1)));
    } else if (call.method == "closeAd") {
        Replace(Position(call), nullptr);
    } else if (call.method == "applicationExit") {
        engine::Application::RequestQuit();
    } else if (const auto page = PAGES.find(call.method); page != PAGES.end()) {
        Replace(PAGE_VIEW, &placeholders::ShowPage(page->second));
    }
}

bool DesktopJavaSide::TakeBackKey() {
    if (!_views[PAGE_VIEW]) {
        return false;
    }
    Replace(PAGE_VIEW, nullptr);
    return true;
}

bool DesktopJavaSide::IsAdReady(std::string_view position) const {
    // Once a video length has been set, even an unready video is reported as ready, so that the
    // game opens it and learns of the failure only when the time is up.
    return IsVideo(position) ? _videoOutcome != VideoOutcome::Unready || _slowVideoSeconds : ShowsAds();
}

void DesktopJavaSide::OpenAd(const std::string& position) {
    if (position == BANNER) {
        Replace(BANNER, ShowsAds() ? &placeholders::ShowBanner() : nullptr);
        return;
    }
    const Showing showing = IsVideo(position)
                                ? VideoShowing(position)
                                : Showing{position, FullScreenKind::Interstitial, 0, INTERSTITIAL_SECONDS};
    // With no ads to show, the answer is posted straight away, so a caller that waits for the
    // callback can still go on.
    if (!ShowsAds()) {
        Answer(showing);
        return;
    }
    _showings.push_back(showing);
    // Only the first in the queue starts here; later ones are started by Advance when the one
    // before them ends.
    if (_showings.size() == 1) {
        ShowNext();
    }
}

DesktopJavaSide::Showing DesktopJavaSide::VideoShowing(const std::string& position) const {
    // In the order of VideoOutcome: Fail is index 1 and gives 1, Unready is index 2 and gives -1.
    // The result is fixed on opening, so a later SetVideoOutcome does not touch a queued video.
    constexpr std::array RESULTS{0, 1, -1};
    const bool watched = _videoOutcome == VideoOutcome::Reward;
    return {position, watched ? FullScreenKind::Video : FullScreenKind::BrokenVideo,
            RESULTS.at(static_cast<std::size_t>(_videoOutcome)), _slowVideoSeconds.value_or(VIDEO_SECONDS)};
}

void DesktopJavaSide::ShowNext() {
    // Set before the branch, so the same line suspends for a waiting ad and resumes when the queue
    // is empty.
    engine::Application::SetSuspended(IsShowingFullScreenAd());
    if (_showings.empty()) {
        Replace(FULL_SCREEN_VIEW, nullptr);
        return;
    }
    // A tap only moves the clock to the end. The next Advance then answers, so tapping and running
    // out share one path and cannot both answer.
    const auto skipToEnd =
        engine::Guarded(this, [this] { _showings.front().elapsed = _showings.front().seconds; });
    const auto view = placeholders::ShowFullScreenAd(_showings.front().kind, skipToEnd);
    Replace(FULL_SCREEN_VIEW, &view.object);
    _setProgress = view.setProgress;
}

void DesktopJavaSide::Advance(double realSeconds) {
    if (_showings.empty()) {
        return;
    }
    Showing& showing = _showings.front();
    showing.elapsed += realSeconds;
    // A length of zero counts as full at once, which avoids dividing by it.
    _setProgress(showing.seconds > 0 ? static_cast<float>(showing.elapsed / showing.seconds) : 1);
    if (showing.elapsed >= showing.seconds) {
        // The answer must be posted before pop_front, since showing refers to the element that
        // this removes.
        Answer(showing);
        _showings.pop_front();
        ShowNext();
    }
}

void DesktopJavaSide::Answer(const Showing& showing) {
    const AdReport report{showing.position, showing.result};
    // Post only queues, so the listener never runs inside the openAd call, and after an ad it runs
    // once ShowNext is done.
    Post({"ADManager", "VideoCallBack", engine::ToJson(report)});
}

void DesktopJavaSide::Replace(const std::string& name, engine::SceneObject* view) {
    // The new view is stored before the old one goes. The old reference is tested because the name
    // may be new, or its view already taken away.
    if (const auto old = std::exchange(_views[name], view)) {
        // At once, so that it takes no further tap in this frame.
        old->SetActive(false);
        old->Destroy();
    }
}

} // namespace game
