/*
 * Drives a property view through its buttons and checks that the texts, the button state and the
 * currency agree with the upgrade model behind it. The fixture hangs element components under one
 * root view, sets their fields by hand and then calls Init with the model, the currency and a
 * scripted video source. From there a click goes from the button to the model, and the model's
 * change comes back to the elements as new text. Tests that add elements of their own must call
 * Init again. The view, the value provider and the tests share one UpgradesController, so the same
 * config id leads them to the same model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/balance/BuyButtonElementUpv.h"
#include "framework/balance/CaptionElementUpv.h"
#include "framework/balance/DescriptionElementUpv.h"
#include "framework/balance/IconElementUpv.h"
#include "framework/balance/LevelElementUpv.h"
#include "framework/balance/LockedTextColorSwitchElementUpv.h"
#include "framework/balance/PulseScaleOnUpgradeElementUpv.h"
#include "framework/balance/RvBuyButtonElementUpv.h"
#include "framework/balance/UpgradeIntValueProvider.h"
#include "framework/balance/UpgradesController.h"
#include "framework/balance/ValueChangeAmountElementUpv.h"
#include "framework/balance/ValueChangeLabelElementUpv.h"
#include "framework/balance/ValueElementUpv.h"
#include "framework/balance/ValueMeasuringUnitElementUpv.h"
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"
#include "framework/meta/MetaTestParts.h"

namespace {

using namespace OrvexCore::Game;
namespace UI = Views::UI;

// Level 1 costs 40 and level 2 costs 60, which together use up exactly the starting 100. The value
// runs 3, 4, 5 over the three levels, so the next step adds 1 until the maximum is reached.
Balance::UpgradePropertyDataConfig Speed() {
    Balance::UpgradePropertyDataConfig config;
    config.id = "speed";
    config.caption = "Speed";
    config.maxLevel = 3;
    config.priceConfig.formula = Balance::GameBalanceFormula::Plus;
    config.priceConfig.start = 40;
    config.priceConfig.step = 20;
    config.valueConfig.formula = Balance::GameBalanceFormula::Plus;
    config.valueConfig.start = 3;
    config.valueConfig.step = 1;
    return config;
}

// A property view built in code: caption, level, value change, a price button and a video button.
class UpgradeViewTest : public ::testing::Test {
protected:
    // The root must come first because Part parents its objects to it. Text and button fields are
    // set before Init, since Init already fills them: the first test reads finished texts without
    // running a frame.
    UpgradeViewTest() {
        root = engine::RectTransform::Create(engine, "Speed")
                   ->gameObject()
                   .AddComponent<UI::UpgradePropertyView>();
        caption = Part<UI::CaptionElementUpv>("Caption");
        caption->_text = caption->gameObject().AddComponent<engine::Text>();
        caption->_suffix = ":";
        level = Part<UI::LevelElementUpv>("Level");
        level->_text = level->gameObject().AddComponent<engine::Text>();
        level->_prefix = "Lv ";
        change = Part<UI::ValueChangeAmountElementUpv>("Change");
        change->_text = change->gameObject().AddComponent<engine::Text>();
        buy = Part<UI::BuyButtonElementUpv>("Buy");
        buy->_button = buy->gameObject().AddComponent<engine::Button>();
        buy->_txtPrice = buy->gameObject().AddComponent<engine::Text>();
        video = Part<UI::RvBuyButtonElementUpv>("Video");
        video->_button = video->gameObject().AddComponent<engine::Button>();
        // The first argument is null because this view stands alone, with no owner passed in. The
        // currency and video source are given as pointers to fixture members, which live as long
        // as the test.
        root->Init(nullptr, upgrades.GetModel(Speed()), &currency, &rv);
    }
    template <class T>
    T* Part(const std::string& name) {
        // Creates the object as a child of the root, which is how the view can reach the element:
        // Init is given no list of them.
        auto* rect = engine::RectTransform::Create(engine, name, &root->transform());
        return rect->gameObject().AddComponent<T>();
    }

    engine::Engine engine;
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore store{backend, "save"};
    static Settings::GameCoreSettings::SoftCurrency StartWith(int amount) {
        Settings::GameCoreSettings::SoftCurrency s;
        s.startAmount.SetCommonValue(amount);
        return s;
    }
    Settings::GameCoreSettings::SoftCurrency currencySettings = StartWith(100);
    // Members are initialised in the order they are declared, so the store and the currency
    // settings must stay above this line, and the store above the controller below.
    Models::PlayerSoftCurrencyCollectModel currency{store, currencySettings};
    Controllers::UpgradesController upgrades{store};
    ScriptedRV rv;
    UI::UpgradePropertyView* root = nullptr;
    UI::CaptionElementUpv* caption = nullptr;
    UI::LevelElementUpv* level = nullptr;
    UI::ValueChangeAmountElementUpv* change = nullptr;
    UI::BuyButtonElementUpv* buy = nullptr;
    UI::RvBuyButtonElementUpv* video = nullptr;
};

TEST_F(UpgradeViewTest, BuyingPaysThePriceAndTheElementsFollowTheModel) {
    EXPECT_EQ(caption->_text->text(), "Speed:");
    EXPECT_EQ(level->_text->text(), "Lv 1");
    EXPECT_EQ(change->_text->text(), "+1");
    EXPECT_EQ(buy->_txtPrice->text(), "40");
    EXPECT_TRUE(buy->_button->interactable());
    // The first purchase takes 40 of the 100 and leaves 60, exactly the price at level 2. The
    // second click therefore empties the balance and reaches the maximum level, 3.
    buy->_button->onClick.Invoke();
    EXPECT_EQ(currency.earned(), 60);
    EXPECT_EQ(level->_text->text(), "Lv 2");
    EXPECT_EQ(buy->_txtPrice->text(), "60");
    buy->_button->onClick.Invoke();
    EXPECT_EQ(currency.earned(), 0);
    EXPECT_EQ(level->_text->text(), "Lv 3");
    EXPECT_EQ(buy->_txtPrice->text(), "-") << "at the maximum level";
    EXPECT_FALSE(buy->_button->interactable());
    EXPECT_FALSE(change->_text->gameObject().activeSelf()) << "nothing more to add";
    buy->_button->onClick.Invoke();
    EXPECT_EQ(currency.earned(), 0) << "a tap at the maximum pays nothing";
}

TEST_F(UpgradeViewTest, AVideoUpgradesOnlyWhenItPaidOutAndProvidersReadTheValue) {
    video->_button->onClick.Invoke();
    // The upgrade hangs on the flag passed to Close: false leaves the level at 1, and true raises
    // it to 2. The click alone changes nothing.
    rv.Close(false);
    EXPECT_EQ(level->_text->text(), "Lv 1");
    video->_button->onClick.Invoke();
    rv.Close(true);
    EXPECT_EQ(level->_text->text(), "Lv 2");
    EXPECT_EQ(currency.earned(), 100) << "a video costs no currency";

    auto* provider = engine.CreateGameObject("Reader")->AddComponent<Behaviours::UpgradeIntValueProvider>();
    // The provider is given the fixture's own controller, so its config finds the model that the
    // video has just raised. Level 2 gives 3 + 1 = 4. The controller is set before SetConfig,
    // which needs it to look up the model.
    provider->upgradesController = &upgrades;
    provider->SetConfig(Speed());
    EXPECT_EQ(provider->value(), 4);
    // The cast succeeds for a stored int alone; a double or float holding 4 would throw
    // std::bad_any_cast.
    EXPECT_EQ(std::any_cast<int>(provider->valueRaw()), 4);
}

TEST_F(UpgradeViewTest, TextElementsShowValueUnitChangeAndLock) {
    auto* value = Part<UI::ValueElementUpv>("Value");
    value->_text = value->gameObject().AddComponent<engine::Text>();
    value->_prefix = "=";
    auto* unit = Part<UI::ValueMeasuringUnitElementUpv>("Unit");
    unit->_text = unit->gameObject().AddComponent<engine::Text>();
    auto* label = Part<UI::ValueChangeLabelElementUpv>("Label");
    label->_text = label->gameObject().AddComponent<engine::Text>();
    // The rise from 3 to 4 picks _labelNegative, so that field gets the text for going up.
    // Swapping the two texts to suit the field names would break the check below.
    label->_labelNegative = "up";
    label->_labelPositive = "down";
    label->_labelNoChange = "same";
    auto* lock = Part<UI::LockedTextColorSwitchElementUpv>("Lock");
    lock->_text = lock->gameObject().AddComponent<engine::Text>();
    // Red is set before Init so that it is the colour the element must bring back on unlocking.
    lock->_text->SetColor(engine::Color(1, 0, 0));
    lock->_lockedColor = engine::Color(0.5f, 0.5f, 0.5f);
    auto* pulse = Part<UI::PulseScaleOnUpgradeElementUpv>("Pulse");
    // These two elements get no fields set and no check of their own; they just have to come
    // through Init and the model changes that follow.
    Part<UI::DescriptionElementUpv>("Description");
    Part<UI::IconElementUpv>("Icon");
    auto& model = upgrades.GetModel(Speed());
    // The fixture has already called Init, but the parts above were added later. This second call
    // connects them to the same model.
    root->Init(nullptr, model, &currency, &rv);
    EXPECT_EQ(value->_text->text(), "=3");
    EXPECT_FALSE(unit->_text->gameObject().activeSelf()) << "no unit";
    EXPECT_EQ(label->_text->text(), "up");
    model.SetLocked(true);
    EXPECT_EQ(lock->_text->color(), engine::Color(0.5f, 0.5f, 0.5f));
    model.SetLocked(false);
    EXPECT_EQ(lock->_text->color(), engine::Color(1, 0, 0));
    model.TryUpgrade();
    model.TryUpgrade();
    EXPECT_EQ(label->_text->text(), "same") << "at the maximum nothing changes";
    // No frame runs after the two upgrades, so the scale is read before the pulse has had time to
    // move it.
    EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.0f) << "the pulse starts from its own scale";
}

}  // namespace
