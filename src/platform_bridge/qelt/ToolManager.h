#pragma once

#include "platform_bridge/qelt/extend/MonoSingleton.h"

namespace game::Qelt {

class ToolBase : public ServiceBase {
public:
    static constexpr std::string_view TAG = "Tool";
    ToolBase();
};

/// Small device tools, and the text forms that the Java side expects.
class ToolManager final : public Extend::MonoSingleton<ToolManager, ToolBase> {
public:
    void ShockPhone() { Call("ShockPhone"); }
    void ShockPhoneTime(std::int64_t millseconds) { Call("ShockPhoneTime", millseconds); }
    void ApplicationExit() { Call("ApplicationExit"); }
    void SetKeyEnable() { Call("SetKeyEnable"); }
    void ShowToast(std::string_view str) { Call("ShowToast", str); }

    /// An object of strings, in the dictionary's order.
    static std::string DictionaryToJson(const JavaMap& dict);
    static bool IsJson(std::string_view jsonString);
    static std::string Base64Encode(std::string_view plainText);
    /// Each entry is its key, '|', its value and a backslash.
    static std::string DicToString(const JavaMap& dic);
    /// Skips what is not an entry. Throws std::invalid_argument for a key that occurs twice.
    static JavaMap StringToDic(std::string_view str);
};

} // namespace game::Qelt
