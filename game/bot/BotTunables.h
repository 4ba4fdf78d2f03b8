#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace hotel {

// How the autoplay bot plays (assets/Bot/Bot.json), read once: how often it looks at the screen, how it
// steers and when it counts itself stuck, and how much each of its skills wants its goal. The values below
// are the built-in defaults; a missing file or a bad value is a logged error and its default is used.
struct BotTunables {
    struct Steering {
        // A path corner counts as passed this close, in metres.
        float cornerRadius = 0.3f;
        // The plan is made again after this long, in case the world changed under it.
        float replanSeconds = 2.0f;
        // Walking less than stuckDistance over stuckSeconds is being stuck: the bot sidesteps for
        // detourSeconds, to the other side each time, then plans again.
        float stuckSeconds = 0.8f;
        float stuckDistance = 0.25f;
        float detourSeconds = 0.45f;
        // A goal the bot is stuck on this many times is put aside for forgetSeconds.
        int giveUpAfter = 5;
        float forgetSeconds = 20.0f;
        void Read(const engine::DataReader& r);
    };
    struct Stick {
        // Where the thumb goes down, as shares of the screen's width and height from the bottom-left.
        float pressX = 0.5f;
        float pressY = 0.22f;
        // How far the thumb moves from where it went down, in pixels.
        float reach = 100.0f;
        // Pointer ids of the bot's thumb and tapping finger, clear of a desktop's mouse and touches.
        int stickPointer = 40;
        int tapPointer = 41;
        void Read(const engine::DataReader& r);
    };
    struct Skills {
        float checkIn = 3.0f;
        float buyPlace = 2.5f;
        // A purchase under way (the walk to the zone, the paying in it) is not dropped for a guest at the
        // desk: money half paid in helps nobody.
        float buyPlaceKeep = 1.0f;
        float collectMoney = 2.0f;
        // Added per bill of a pile, up to collectMoneyMax in all.
        float collectMoneyPerBill = 0.01f;
        float collectMoneyMax = 2.4f;
        // Going to stand by the desk when there is nothing else to do.
        float idle = 0.1f;
        // The current goal keeps this much over a new one, so the bot does not dither between two.
        float commitment = 0.3f;
        // After the desk says there is no free place, the bot leaves the guests be for this long.
        float noPlaceBackoffSeconds = 15.0f;
        // How near counts as standing on a goal, in metres.
        float zoneArrive = 0.25f;
        float moneyArrive = 0.3f;
        void Read(const engine::DataReader& r);
    };

    // Seconds between two looks at the screen; steering runs every frame between them.
    float thinkSeconds = 0.2f;
    Steering steering;
    Stick stick;
    Skills skills;

    void Read(const engine::DataReader& r);
    // False (with the errors logged) when the file is missing or broken; the defaults stand for what was
    // not read.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source);
};

}  // namespace hotel
