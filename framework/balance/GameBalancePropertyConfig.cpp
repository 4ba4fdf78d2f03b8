/*
 * Evaluates a designer's balance curve in three stages: the calculator gives the raw value for a
 * level, RoundValue rounds it by a rule that may depend on its size, and the int or float variants
 * convert the result. Read loads the fields and replaces curves it rejects with flat ones, so that
 * later calls to Calculate need no checks of their own for these cases.
 */
#include "framework/balance/GameBalancePropertyConfig.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/events/Log.h"
#include "framework/balance/GameBalanceValueCalculator.h"
#include "framework/format/NumberExtensions.h"
#include "framework/settings/SettingsReader.h"

namespace OrvexCore::Game::Balance {

namespace {

// The multiple a rule rounds to for a value of this size; 0 leaves the value as it is.
double RoundingStep(GameBalancePropertyConfig::Round rule, double value) {
    using R = GameBalancePropertyConfig::Round;
    // The upper bounds are inclusive: 100 is still in band 0, while 100.5 is in band 1. Negative
    // values also fall into band 0.
    const int band = value <= 100.0 ? 0 : value <= 1000.0 ? 1 : value <= 10000.0 ? 2 : 3;
    auto by = [band](double a, double b, double c, double d) {
        const double steps[] = {a, b, c, d};
        return steps[band];
    };
    switch (rule) {
        case R::None:
            return 0.0;
        case R::Nearest1:
            return 1.0;
        case R::Nearest5:
            return 5.0;
        case R::Nearest5_10:
            return by(5, 10, 10, 10);
        case R::Nearest5_10_50:
            return by(5, 10, 50, 50);
        case R::Nearest5_10_50_100:
            return by(5, 10, 50, 100);
        case R::Nearest5_50_100:
            return by(5, 50, 100, 100);
        case R::Nearest5_50_500:
            return by(5, 50, 500, 500);
        case R::Nearest5_50_500_5000:
            return by(5, 50, 500, 5000);
        case R::Nearest10:
            return 10.0;
        case R::Nearest50:
            return 50.0;
        case R::Nearest100:
            return 100.0;
        case R::Nearest500:
            return 500.0;
        case R::Nearest1000:
            return 1000.0;
    }
    // Read does not check the rounding rule, so a number outside the enum ends up here and the
    // value stays unrounded.
    return 0.0;
}

// Saturates instead of overflowing: a steep curve at a high level must not wrap to a small price.
int TruncateToInt(double value) {
    // NaN compares false with both limits below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    constexpr double highest = std::numeric_limits<int>::max();
    constexpr double lowest = std::numeric_limits<int>::min();
    // The limits are tested before the cast, since converting a double outside the int range is
    // undefined.
    if (value >= highest) return std::numeric_limits<int>::max();
    if (value <= lowest) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void Reject(const Settings::SettingsReader& reader, const std::string& problem) {
    engine::Log::Error("Balance curve in '" + reader.asset() + "': " + problem +
                       "; the value stays at its start.");
}

}  // namespace

double GameBalancePropertyConfig::Calculate(int level) const {
    // Level 1 is the start of each curve. With Plus, start 100 and step 12, level 3 gives 124,
    // which Nearest5_10 turns into 120.
    return RoundValue(GameBalanceValueCalculator::Calculate(formula, start, step, 1, level));
}

int GameBalancePropertyConfig::CalculateToInt(int level) const {
    // The fraction is dropped after the rounding rule has run: without a rule, 2.9 becomes 2.
    return TruncateToInt(Calculate(level));
}

float GameBalancePropertyConfig::CalculateToFloat(int level) const {
    return static_cast<float>(Calculate(level));
}

double GameBalancePropertyConfig::RoundValue(double value) const {
    // The band comes from the unrounded value, so the curve's size before rounding picks the step.
    const double nearest = RoundingStep(round, value);
    if (nearest == 0.0) return value;
    return Tools::NumberExtensions::RoundToNearest(value, nearest);
}

void GameBalancePropertyConfig::Read(const Settings::SettingsReader& reader) {
    reader.Field("start", start);
    reader.Field("step", step);
    reader.Field("formula", formula);
    reader.Field("round", round);
    reader.Field("provideMeasuringUnits", provideMeasuringUnits);
    reader.Field("measuringUnit", measuringUnit);
    const auto known = static_cast<std::int32_t>(formula);
    if (known < 0 || known > static_cast<std::int32_t>(GameBalanceFormula::PercentMinus)) {
        Reject(reader, "its formula " + std::to_string(known) + " names no formula");
        // Plus with a step of 0 gives the start at each level from 1 on, and it keeps the
        // calculator from throwing on the unknown formula.
        formula = GameBalanceFormula::Plus;
        step = 0.0;
    } else if (!std::isfinite(start) || !std::isfinite(step)) {
        Reject(reader, "its start or step is not a finite number");
        // Only a start that is itself not finite is lost; with a bad step alone, the designer's
        // start is kept.
        if (!std::isfinite(start)) start = 0.0;
        formula = GameBalanceFormula::Plus;
        step = 0.0;
    } else if (formula == GameBalanceFormula::Exponent && step <= 0.0) {
        Reject(reader, "an exponent step must be above 0");
        // A factor of 1 makes the exponent curve flat without changing its formula.
        step = 1.0;
    }
}

}  // namespace OrvexCore::Game::Balance
