#pragma once

#include <cstdint>
#include <string>

#include "framework/balance/GameBalanceFormula.h"

namespace OrvexCore::Game::Settings {
class SettingsReader;
}

namespace OrvexCore::Game::Balance {

// One designer-set balance curve: a start value, a step, the formula that applies it per level and the
// rounding of the result.
class GameBalancePropertyConfig {
public:
    // The rounding rule; the step each rule rounds to depends on the size of the unrounded value.
    enum class Round : std::int32_t {
        None = 0,
        Nearest1 = 1,
        Nearest5 = 10,
        Nearest5_10 = 20,
        Nearest5_10_50 = 30,
        Nearest5_10_50_100 = 40,
        Nearest5_50_100 = 50,
        Nearest5_50_500 = 60,
        Nearest5_50_500_5000 = 70,
        Nearest10 = 100,
        Nearest50 = 200,
        Nearest100 = 300,
        Nearest500 = 400,
        Nearest1000 = 500,
    };

    double start = 0.0;
    double step = 0.0;
    GameBalanceFormula formula = GameBalanceFormula::Exponent;
    Round round = Round::None;
    bool provideMeasuringUnits = false;
    std::string measuringUnit;

    double Calculate(int level) const;
    int CalculateToInt(int level) const;
    float CalculateToFloat(int level) const;
    double RoundValue(double value) const;
    bool ProvideMeasuringUnits() const { return provideMeasuringUnits; }

    // Reads the fields of a data asset; a curve that cannot give sensible values (a step that is not a
    // number, an exponent step of zero or below, an unknown formula) is logged and made flat.
    void Read(const Settings::SettingsReader& reader);
};

}  // namespace OrvexCore::Game::Balance
