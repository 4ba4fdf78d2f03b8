#pragma once

#include "framework/balance/GameBalanceFormula.h"

namespace OrvexCore::Game::Balance {

// Turns a start value, a step and a level into a balance value along one of the formulas.
class GameBalanceValueCalculator {
public:
    enum class DirectionType { Increment = 0, Decrement = 1 };

    // Throws std::out_of_range naming "formula" for a value outside GameBalanceFormula.
    static double Calculate(GameBalanceFormula formula, double baseValue, double stepValue, int baseLevel,
                            int targetLevel);

    static double Exponent(double baseValue, double stepValue, int targetLevel);
    static double Plus(double baseValue, double stepValue, int targetLevel);
    static double Minus(double baseValue, double stepValue, int targetLevel);
    // A fixed percentage of the base added (or taken) once per level above the base level.
    static double Percent(int targetLevel, double baseValue, int baseLevel, double stepValue,
                          DirectionType direction);
    // The percentage compounded: each level multiplies the previous one.
    static double PercentPrev(int targetLevel, double baseValue, int baseLevel, double stepValue,
                              DirectionType direction);
};

}  // namespace OrvexCore::Game::Balance
