/*
 * Works out where the native ad goes in window pixels and hands the rectangle to Qelt::ADManager,
 * either as a square above the banner's room or as a wide strip. ShowAds_Portrait opens the square
 * unless isLoadMsgOpened is set, and HideAds clears that flag again. The strip's size is computed
 * at first use and kept, and its position is derived from that kept size. The remaining helpers,
 * for random text, parsing, dates and numerals, share none of this state.
 */
#include "platform_bridge/CommonTools.h"

#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "platform_bridge/ads/BannerController.h"
#include "platform_bridge/qelt/ADManager.h"

namespace game::CommonTools {

using engine::IVec2;
using engine::Screen;

namespace {

// Height over width, about 1.778, so a larger tallness means a narrower screen than 9:16.
constexpr float SCREEN_RATE_169 = 16.0f / 9;
constexpr float SMALLEST_RATE = 0.2f;
constexpr int SQUARE_MARGIN = 20;

// Covers the square only: OpenNativeAd neither reads nor sets it.
engine::Static<bool> isLoadMsgOpened;
// Zero in this and the next one means not computed yet.
engine::Static<IVec2> nativeSize;
engine::Static<IVec2> nativePos;

/// The phone's side places its views in the window's pixels, the bars beside a letterboxed picture included.
IVec2 Window() {
    return Screen::SurfaceSize();
}

/// Of the box that holds the square and its margin; nothing when that would be too small.
std::optional<int> SquareSide(float rate) {
    const engine::Vec2 screen = Window();
    const float tallness = screen.y / screen.x;
    // A screen wider than 9:16 is measured by the 9:16 column that fits its height: 1200 x 1600
    // gives 1600 / 1.778 = 900, not 1200.
    const float reference =
        tallness < SCREEN_RATE_169 ? std::nearbyint(screen.y / SCREEN_RATE_169) : screen.x;
    // The spare height of a tall screen goes into the square. On 1080 x 2340 tallness is 2.167, so
    // a rate of 0.6 becomes about 0.989 and the side about 1068. The cap at 1 below keeps the side
    // within the reference width.
    if (rate < 1 && tallness > SCREEN_RATE_169) {
        rate += tallness - SCREEN_RATE_169;
    }
    // Tested after the addition, so a tall screen can lift a small rate over the limit.
    if (rate < SMALLEST_RATE) {
        engine::Log::Info("=========> AD OpenLoadMsg heightRate:{}, will not show", std::max(rate, 0.0f));
        return std::nullopt;
    }
    return static_cast<int>(std::min(rate, 1.0f) * reference);
}

template <class Number>
Number OrError(std::optional<Number> number, std::string_view type) {
    if (!number) {
        engine::Log::Error("string can't convert to {}", type);
    }
    return number.value_or(0);
}

} // namespace

bool IsLoadMsgOpened() {
    return isLoadMsgOpened;
}

void ShowAds_Portrait(float rate) {
    Qelt::ADManager* ads = Qelt::ADManager::Instance();
    if (isLoadMsgOpened || !ads) {
        return;
    }
    engine::Log::Info("ADManger =========> AD OpenLoadMsg");
    if (const auto side = SquareSide(rate)) {
        const IVec2 screen = Window();
        // The top stays under the offers; a banner showing below takes its room from the square.
        const int square = *side - 2 * SQUARE_MARGIN - BannerController::RoomInPixels();
        // On 1080 x 1920 a rate of 0.6 gives a side of 648. Without a banner the square is 608 at
        // x 236, y 1292, ending 20 above the bottom. With 170 for the banner it shrinks to 438 at
        // x 321, and y stays 1292.
        ads->OpenYsAd(NATIVE_POSITION, square, square, (screen.x - square) / 2,
                      screen.y - *side + SQUARE_MARGIN, screen.x, screen.y);
        // Set only once the ad was requested, so a rate that was too small does not block the next
        // call.
        isLoadMsgOpened = true;
    }
}

void HideAds(std::string_view adName) {
    if (Qelt::ADManager* ads = Qelt::ADManager::Instance()) {
        ads->CloseAd(adName);
    }
    isLoadMsgOpened = false;
}

IVec2 GetNativeAdSize() {
    // Divides first, in whole numbers: 1080 and 1085 both give 972.
    const int width = Window().x / 10 * 9;
    return {width, static_cast<float>(width) * 0.56f};
}

IVec2 GetNativeAdPos(float ratio) {
    const engine::Vec2 screen = Window();
    const engine::Vec2 size = NativeAdSize();
    // On 1080 x 1920 a ratio of 1.7 leaves 192 * 1.7 = 326.4 below the strip, which puts x at 54
    // and y at about 1049.
    return {(screen.x - size.x) * 0.5f, screen.y - std::floor(screen.y / 10) * ratio - size.y};
}

IVec2 NativeAdSize() {
    if (*nativeSize == IVec2(0)) {
        nativeSize = GetNativeAdSize();
    }
    return *nativeSize;
}

IVec2 NativeAdPos() {
    if (*nativePos == IVec2(0)) {
        nativePos = GetNativeAdPos(1.7f);
    }
    return *nativePos;
}

std::array<int, 4> GetNativeAdPosAndSize() {
    return {NativeAdSize().x, NativeAdSize().y, NativeAdPos().x, NativeAdPos().y};
}

void OpenNativeAd() {
    if (Qelt::ADManager* ads = Qelt::ADManager::Instance()) {
        const auto [width, height, x, y] = GetNativeAdPosAndSize();
        ads->OpenYsAd(NATIVE_POSITION, width, height, x, y);
        engine::Log::Info("打开信息流,宽：{}高{}X坐标{}Y坐标{}", width, height, x, y);
    }
}

std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                            std::string custom) {
    // A character that is in the pool twice, such as a custom "0" together with useNum, takes two
    // places in the draw.
    std::string pool = std::move(custom);
    pool += useNum ? "0123456789" : "";
    pool += useLow ? "abcdefghijklmnopqrstuvwxyz" : "";
    pool += useUpp ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "";
    pool += useSpe ? R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)" : "";
    std::string text;
    for (int i = 0; i < length && !pool.empty(); ++i) {
        text += pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
    }
    return text;
}

bool RandomProbability(float probability) {
    return engine::Random::Range(1.0f, 100.0f) < probability;
}

void Log(std::string_view log, int type) {
    constexpr std::array PREFIXES{"", "=====> ", "@@@@@@ ", "###### "};
    if (type >= 0 && type < std::ssize(PREFIXES)) {
        engine::Log::Info("{}{}", PREFIXES[type], log);
    }
}

int StringConverInt(std::string_view str) {
    return OrError(engine::ParseInt(str), "int");
}

float StringConverFloat(std::string_view str) {
    return OrError(engine::ParseFloat(str), "float");
}

bool StringConverBool(std::string_view str) {
    // Any other text, "1" included, is false without a logged error.
    return engine::ToLower(str) == "true";
}

bool IsSameDay(engine::DateTime time1, engine::DateTime time2) {
    return time1.Date() == time2.Date();
}

bool IsNewDay(engine::DateTime before, engine::DateTime after) {
    // From 23:00 to 01:00 is two hours, so this is false although IsSameDay is false too. It is
    // also false when `after` is the earlier one.
    return (after - before).Days() >= 1;
}

double InverseHours(engine::DateTime before, engine::DateTime after) {
    return (after - before).TotalHours();
}

float InverseMinute(engine::DateTime before, engine::DateTime after) {
    return static_cast<float>((after - before).TotalMinutes());
}

std::string DoubleSecondToTime(double count) {
    // Fractions are cut off: 125.9 gives "02:05", and 3725 gives "62:05".
    const auto seconds = static_cast<std::int64_t>(count);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string NumberToChinese(int number) {
    constexpr std::array NUMERALS{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    // Indexed by the count of digits, so the unit belongs to the leading digit.
    constexpr std::array UNITS_BY_LENGTH{"", "", "十", "百", "千", "万", "十", "百"};
    const std::string digits = std::to_string(number);
    const std::string numeral = NUMERALS[number < 0 ? 0 : digits.front() - '0'];
    if (digits.size() == 1) {
        return numeral;
    }
    const char* unit = digits.size() < UNITS_BY_LENGTH.size() ? UNITS_BY_LENGTH[digits.size()] : "";
    // Writes the leading digit with its unit and leaves the rest to a further call, which ends at
    // a single digit: 25 gives 二, 十 and then 五.
    return numeral + unit + NumberToChinese(engine::ParseInt(digits.substr(1)).value_or(0));
}

} // namespace game::CommonTools
