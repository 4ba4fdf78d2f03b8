/*
 * Holds the tuning values of the fever meter with their defaults; Read overwrites them field by
 * field from a settings source.
 */
#pragma once

#include "framework/settings/Settings.h"
#include "framework/settings/SettingsReader.h"

namespace OrvexCore::Game::Meta {

// How the fever meter fills, drains and cools down.
class FeverSettings : public Game::Settings::Settings<FeverSettings> {
public:
    float coolingTime = 2.0f;
    float gainFactor = 0.1f;
    float loseFactorPerSec = 0.2f;
    float amountMin = 0.0f;
    float amountMax = 1.0f;

    // The string keys must match the stored settings, so renaming a member must leave its key
    // alone.
    void Read(const Game::Settings::SettingsReader& r) {
        r.Field("coolingTime", coolingTime);
        r.Field("gainFactor", gainFactor);
        r.Field("loseFactorPerSec", loseFactorPerSec);
        r.Field("amountMin", amountMin);
        r.Field("amountMax", amountMax);
    }
};

}  // namespace OrvexCore::Game::Meta
