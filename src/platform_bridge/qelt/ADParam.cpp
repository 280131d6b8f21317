/*
 * Narrows the raw integers of an ad report to enum values, with a default for any number out of
 * range, and writes the records out as JSON.
 */
#include "platform_bridge/qelt/ADParam.h"

#include "engine/storage/Record.h"

namespace game::Qelt {

std::string ADParam::Error::ToString() const {
    return engine::ToJson(*this);
}

ADResult ADParam::GetResult() const {
    return adResult == 0 || adResult == 1 ? static_cast<ADResult>(adResult) : ADResult::NotReady;
}

ADRewardStatus ADParam::GetRewardStatus() const {
    // A status of 4 gives Stage3, while 5 or -1 gives NoReward.
    const bool known = rewardStatus >= 0 && rewardStatus <= static_cast<int>(ADRewardStatus::Stage3);
    return known ? static_cast<ADRewardStatus>(rewardStatus) : ADRewardStatus::NoReward;
}

std::string ADParam::ToString() const {
    return engine::ToJson(*this);
}

} // namespace game::Qelt
