#pragma once

#include "engine/core/Ref.h"

namespace game {

class AdManager;
class AnalyticsController;

/// Each service puts itself here when it is created, in the boot scene.
struct KavrinServiceLocator {
    static inline engine::Ref<AdManager> Ads;
    static inline engine::Ref<AnalyticsController> Analytics;
};

} // namespace game
