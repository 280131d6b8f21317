#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/storage/Reflection.h"

#include <array>

/// Places the native ad, and holds the small conversions that publishers' integrations expect to find.
namespace game::CommonTools {

inline constexpr std::string_view NATIVE_POSITION = "load_msg";

bool IsLoadMsgOpened();
/// Opens the native ad as a square at the bottom centre, unless it is open. `rate` is its share of a 9:16
/// screen's width; a taller screen adds to it, and less than 0.2 shows nothing.
void ShowAds_Portrait(float rate);
void HideAds(std::string_view adName);

// The native ad's other form, a wide strip, in pixels from the top left.
engine::IVec2 GetNativeAdSize();
/// `ratio` is the gap below it, in tenths of the screen's height.
engine::IVec2 GetNativeAdPos(float ratio);
/// These two keep their first answer.
engine::IVec2 NativeAdSize();
engine::IVec2 NativeAdPos();
/// Width, height, x, y.
std::array<int, 4> GetNativeAdPosAndSize();
void OpenNativeAd();

/// `custom` adds single-byte characters to the pool. An empty pool gives "".
std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                            std::string custom = {});
inline std::string RandomNumbers(int length) {
    return GetRandomString(length, true, false, false, false);
}
inline std::string RandomString(int length) {
    return GetRandomString(length, false, true, true, false);
}
/// In per cent.
bool RandomProbability(float probability);

/// Types 0 to 3 choose a prefix; any other logs nothing.
void Log(std::string_view log, int type);

template <class T>
void ShowNullRefErrorLogs(const T* object, std::string_view msg) {
    if (!object) {
        engine::Log::Error("{} {} is null", engine::NAME_OF<T>, msg);
    }
}

inline engine::Vec2 Vector2X(engine::Vec2 vector, float x) {
    return {x, vector.y};
}
inline engine::Vec2 Vector2Y(engine::Vec2 vector, float y) {
    return {vector.x, y};
}
inline engine::Vec3 Vector3X(engine::Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline engine::Vec3 Vector3Y(engine::Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline engine::Vec3 Vector3Z(engine::Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

// A text that is no number is a logged error, and 0.
int StringConverInt(std::string_view str);
float StringConverFloat(std::string_view str);
bool StringConverBool(std::string_view str);

/// `names` lists T's members from 0 on; case is ignored. Throws std::invalid_argument for any other name.
template <class T>
T StringConvertEnum(std::string_view str, std::span<const std::string_view> names) {
    const auto match = std::ranges::find(names, engine::ToLower(str), engine::ToLower);
    if (match == names.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a {}", str, engine::NAME_OF<T>));
    }
    return static_cast<T>(match - names.begin());
}

bool IsSameDay(engine::DateTime time1, engine::DateTime time2);
/// Whether 24 hours have passed, not whether a midnight has.
bool IsNewDay(engine::DateTime before, engine::DateTime after);
double InverseHours(engine::DateTime before, engine::DateTime after);
float InverseMinute(engine::DateTime before, engine::DateTime after);
/// "02:05"; the minutes do not roll over into hours.
std::string DoubleSecondToTime(double count);
std::string NumberToChinese(int number);

} // namespace game::CommonTools
