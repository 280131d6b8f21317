/*
 * Decides whether a rule may fire and records firings, both from a history kept in BinaryPrefs
 * under the rule's key. Either path starts with LoadData, which zeroes the counts whose day, game
 * or launch is over, so that what follows works on current counts. A check goes through cool down,
 * caps and score in that order and stops at the first refusal. It does not count as a firing,
 * which has to be recorded separately.
 */
#include "foundation/triggers/TriggerManager.h"

#include "engine/core/Log.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "foundation/services/ServiceLocator.h"

namespace game {

namespace {

using engine::DateTime;

/// Begins a new day, game or launch for the counts that have outlived theirs.
void UpdateData(TriggerData& data) {
    // A day is a rolling 24 hours from the last reset, not a calendar date.
    if ((DateTime::Now() - data.previousDay).TotalDays() >= 1) {
        data.previousDay = DateTime::Now();
        data.triggersPerDay = 0;
    }
    if (data.previousGame != ServiceLocator::GetGameCount()) {
        data.previousGame = ServiceLocator::GetGameCount();
        data.triggersPerGame = 0;
    }
    if (data.previousSession != ServiceLocator::GetAppLaunchCount()) {
        data.previousSession = ServiceLocator::GetAppLaunchCount();
        data.triggersPerSession = 0;
    }
}

/// Brings the stored record up to date, if there is one, and gives a copy.
TriggerData LoadData(std::string_view key) {
    TriggerData fresh;
    // The pointer may lead to the local fallback, so the result has to leave by value.
    TriggerData& data = *BinaryPrefs::GetClass(key, &fresh);
    UpdateData(data);
    return data;
}

void IncrementCounts(TriggerData& data) {
    ++data.triggersPerDay;
    ++data.triggersPerGame;
    ++data.triggersPerSession;
    data.lastDate = DateTime::Now();
    data.lastLevel = ServiceLocator::GetGameCount();
    data.lastSession = ServiceLocator::GetAppLaunchCount();
}

bool CoolDownReached(const TriggerData& data, const TriggerBase& rule) {
    const engine::TimeSpan waited = DateTime::Now() - data.lastDate;
    // Zero or less switches a rate off. The wait must exceed the rate: a DayRate of 2 still
    // refuses at exactly 2.0 days.
    const auto tooSoon = [](int rate, double elapsed) { return rate > 0 && elapsed <= rate; };
    const auto skipped = [](int rate, int count) { return rate > 0 && count % rate == 0; };
    return !tooSoon(rule.DayRate, waited.TotalDays()) && !tooSoon(rule.HourRate, waited.TotalHours()) &&
           !skipped(rule.SessionRate, ServiceLocator::GetAppLaunchCount()) &&
           !skipped(rule.GameRate, ServiceLocator::GetGameCount());
}

bool CapReached(const TriggerData& data, const TriggerBase& rule) {
    const auto reached = [](int cap, int count) { return cap > 0 && count >= cap; };
    return reached(rule.DayCap, data.triggersPerDay) || reached(rule.SessionCap, data.triggersPerSession) ||
           reached(rule.GameCap, data.triggersPerGame);
}

bool ConditionsMet(int score, const TriggerBase& rule) {
    const bool hasFloor = rule.MoreThanScore > 0;
    // A ceiling that is not above the floor is ignored.
    const bool hasCeiling = rule.LessThanScore > std::max(rule.MoreThanScore, 0);
    // Both bounds are exclusive: more than 10 and less than 20 passes 11 to 19.
    return (!hasFloor || score > rule.MoreThanScore) && (!hasCeiling || score < rule.LessThanScore);
}

} // namespace

bool TriggerManager::ShouldTrigger(std::string_view key, const TriggerBase& rule, int score) {
    if (!rule.UseRestrictions) {
        return true;
    }
    const TriggerData data = LoadData(key);
    if (rule.FrequencyRestrictions && !CoolDownReached(data, rule)) {
        engine::Log::Error("Cool down not reached");
        return false;
    }
    if (rule.UseCaps && CapReached(data, rule)) {
        engine::Log::Error("Cap reached");
        return false;
    }
    return !rule.UseConditions || ConditionsMet(score, rule);
}

void TriggerManager::RecordFiring(std::string_view key) {
    // Loading first clears expired counts; otherwise the first firing of a new day would add to
    // the old day's total.
    TriggerData data = LoadData(key);
    IncrementCounts(data);
    // The increments were made on a copy, so without this write they would be lost.
    BinaryPrefs::SetClass(key, std::move(data));
}

} // namespace game
