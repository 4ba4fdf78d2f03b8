/*
 * Computes balance values without any state. Calculate deals with the levels at or below the base,
 * then picks the formula. Percent and PercentPrev are separate entry points that Calculate does
 * not use: they walk level by level, one adding a fixed share of the base, the other compounding.
 */
#include "framework/balance/GameBalanceValueCalculator.h"

#include <cmath>
#include <stdexcept>

namespace OrvexCore::Game::Balance {

double GameBalanceValueCalculator::Calculate(GameBalanceFormula formula, double baseValue, double stepValue,
                                             int baseLevel, int targetLevel) {
    // Level 0 means "nothing yet" and gives 0 under any formula; UpgradePropertyModel::prevValue
    // gets this at level 1.
    if (targetLevel == 0) return 0.0;
    if (baseLevel >= targetLevel) return baseValue;
    // Converted before subtracting, so that levels far apart cannot overflow an int.
    const double levels = static_cast<double>(targetLevel) - baseLevel;
    switch (formula) {
        case GameBalanceFormula::Exponent:
            return Exponent(baseValue, stepValue, targetLevel);
        case GameBalanceFormula::Plus:
            return Plus(baseValue, stepValue, targetLevel);
        case GameBalanceFormula::Minus:
            return Minus(baseValue, stepValue, targetLevel);
        case GameBalanceFormula::PercentPlus:
            // Linear, not compounded: base 200 and step 10 from level 1 to 3 give 200 + 2 * 20 =
            // 240.
            return baseValue + levels * (stepValue / 100.0 * baseValue);
        case GameBalanceFormula::PercentMinus:
            // No floor is applied: with base 200 and step 10 from level 1, level 11 gives 0 and
            // level 12 gives -20.
            return baseValue - levels * (stepValue / 100.0 * baseValue);
    }
    throw std::out_of_range("formula");
}

double GameBalanceValueCalculator::Exponent(double baseValue, double stepValue, int targetLevel) {
    // The step is a factor here: base 5 and step 2 give 5, 10, 20 for levels 1, 2, 3.
    return baseValue * std::pow(stepValue, static_cast<double>(targetLevel) - 1.0);
}

double GameBalanceValueCalculator::Plus(double baseValue, double stepValue, int targetLevel) {
    return baseValue + (static_cast<double>(targetLevel) - 1.0) * stepValue;
}

double GameBalanceValueCalculator::Minus(double baseValue, double stepValue, int targetLevel) {
    return baseValue - (static_cast<double>(targetLevel) - 1.0) * stepValue;
}

double GameBalanceValueCalculator::Percent(int targetLevel, double baseValue, int baseLevel, double stepValue,
                                           DirectionType direction) {
    if (baseLevel >= targetLevel) return baseValue;
    const double sign = direction == DirectionType::Decrement ? -1.0 : 1.0;
    const double perLevel = sign * stepValue / 100.0 * baseValue;
    double value = baseValue;
    for (int level = baseLevel; level < targetLevel; ++level) value += perLevel;
    return value;
}

double GameBalanceValueCalculator::PercentPrev(int targetLevel, double baseValue, int baseLevel,
                                               double stepValue, DirectionType direction) {
    if (baseLevel >= targetLevel) return baseValue;
    const double sign = direction == DirectionType::Decrement ? -1.0 : 1.0;
    const double factor = 1.0 + sign * stepValue / 100.0;
    double value = baseValue;
    // Base 200 and step 10 over two levels give 200, 220, 242, where Percent ends at 240.
    for (int level = baseLevel; level < targetLevel; ++level) value *= factor;
    return value;
}

}  // namespace OrvexCore::Game::Balance
