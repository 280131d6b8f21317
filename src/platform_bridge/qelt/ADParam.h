/*
 * Holds an ad's outcome as plain fields with defaults, read through getters. The result and the
 * reward status stay raw integers in the record; the getters turn them into enums, so an unknown
 * number can be stored but is never handed out as an enum value.
 */
#pragma once

#include <string>

namespace game::Qelt {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
// The order matters: GetRewardStatus casts the reported integer and takes Stage3 as the highest
// valid value.
enum class ADRewardStatus { NoReward, Plaque, Stage1, Stage2, Stage3 };

/// How an ad ended, as the Java side reports it in JSON.
struct ADParam {
    struct Error {
        std::string errMsg;
        std::string errCode;
        std::string err_code;

        const std::string& GetErrMsg() const { return errMsg; }
        // If both codes are filled in, err_code wins.
        const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
        std::string ToString() const;
    };

    /// The ad network that served it.
    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adType;
    std::string adSourceType;
    // A report that leaves this unset counts as Failed, not as Success.
    int adResult = 1;
    int code = 0;
    /// Revenue per thousand showings.
    int ecpm = 0;
    /// 0 means yes.
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    Error error;

    const std::string& GetPositionName() const { return adName; }
    ADResult GetResult() const;
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    ADRewardStatus GetRewardStatus() const;
    std::string ToString() const;
};

} // namespace game::Qelt
