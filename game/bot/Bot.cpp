/*
 * Ties the bot's parts into one loop: the eyes produce a sight, the chooser turns it into a goal,
 * the steering turns the goal into a direction, and the hands turn that into touches. Setup must
 * run first, since it builds all four. Feedback runs the other way too, as a high stuck count in
 * the steering makes the chooser drop its goal.
 */
#include "game/bot/Bot.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "game/bot/BuyPlaceSkill.h"
#include "game/bot/CheckInGuestsSkill.h"
#include "game/bot/CollectMoneySkill.h"

namespace hotel {

void Bot::Setup(std::shared_ptr<engine::ScriptedInput> input, const BotTunables& tunables) {
    tunables_ = tunables;
    eyes_ = std::make_unique<BotEyes>(engine());
    chooser_ = std::make_unique<BotChooser>(tunables.skills.commitment);
    chooser_->Add(std::make_unique<CheckInGuestsSkill>(tunables.skills));
    chooser_->Add(std::make_unique<BuyPlaceSkill>(tunables.skills));
    chooser_->Add(std::make_unique<CollectMoneySkill>(tunables.skills));
    steering_ = std::make_unique<BotSteering>(tunables.steering);
    hands_ = std::make_unique<BotHands>(std::move(input), tunables.stick);
    nextThink_ = 0.0;
}

void Bot::Update() {
    if (!eyes_) return;
    const double now = engine().time().time();
    if (now >= nextThink_) {
        nextThink_ = now + tunables_.thinkSeconds;
        Think();
    }
    engine::Vector3 feet;
    engine::Vector2 stick;
    if (eyes_->WorkerFeet(feet)) stick = steering_->Steer(feet, now, engine().navigation());
    // With the defaults, the fifth time stuck shelves the goal for 20 seconds. Clear also zeroes
    // the count, so this branch does not fire again next frame.
    if (steering_->stuckCount() >= tunables_.steering.giveUpAfter) {
        chooser_->PutAside(now + tunables_.steering.forgetSeconds);
        steering_->Clear();
        stick = {};
    }
    hands_->Stick(stick, engine().input().screenSize());
    hands_->EndFrame();
}

void Bot::OnDisable() {
    // Updates stop while disabled, so a thumb left down would go on holding the stick.
    if (hands_) hands_->Stick({}, engine().input().screenSize());
}

void Bot::Think() {
    sight_ = eyes_->Look();
    std::optional<BotGoal> goal = chooser_->Choose(sight_);
    if (goal)
        steering_->SetTarget(goal->target, goal->arriveRadius);
    else
        steering_->Clear();
}

}  // namespace hotel
