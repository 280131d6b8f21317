/*
 * Lists the social operations: the first four go to Java under their own names with a lower-case
 * first letter, and the last four do nothing on Android.
 */
#include "platform_bridge/qelt/SocialManager.h"

namespace game::Qelt {

namespace {

using enum JavaResult;

constexpr Operation OPERATIONS[] = {
    {"Login"},
    {"GetUserInfo"},
    {"Share"},
    {"OpenWxCustomer"},
    {"ShareAppMessage", Void, NOT_ON_ANDROID},
    {"OnShareAppMessage", Void, NOT_ON_ANDROID},
    {"GetUserInteractiveStorage", Void, NOT_ON_ANDROID},
    {"SetUserInteractiveStorage", Void, NOT_ON_ANDROID},
};

} // namespace

SocialBase::SocialBase() : ServiceBase(OPERATIONS) {}

} // namespace game::Qelt
