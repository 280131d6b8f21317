/*
 * Works out a quarter of the running level's requirement, words it for the toasts and pays it into
 * the balance. A requirement of 150 gives 37.
 */
#include "endless/hud/ToastScore.h"

#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/hud/UIManager.h"

namespace game::endless::ToastScore {

std::int64_t Amount() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->PointsToCompleteLevel / 4 : 0;
}

std::string Text() {
    return "+" + Utility::ToShortString(Amount()) + "<sprite name=Star>";
}

void Pay() {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    // Raised before UpdatePoints, which reads the new balance as the number to count up to.
    manager->Points += Amount();
    SaveWhole(keys::POINTS, manager->Points);
    if (UIManager* ui = UIManager::Instance()) {
        ui->UpdatePoints();
    }
}

} // namespace game::endless::ToastScore
