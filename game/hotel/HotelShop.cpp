/*
 * Builds the upgrade shop and the settings onto the screen canvas and wires their buttons. The
 * three-argument Build is the root: it registers two scene templates, adds the HUD buttons, then
 * has BuildShopPopup and BuildSettings make the panels from the same tunables. Order matters
 * twice: the templates are registered before the popup looks one up by name, and siblings added
 * later are drawn over earlier ones. The shop and settings components sit on holders while only
 * the Model child below starts hidden; the confirm panel hides its own root instead. Click
 * handlers keep raw pointers to the popups they act on.
 */
#include "game/hotel/HotelShop.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/PauseManager.h"
#include "game/economy/Shop.h"
#include "game/economy/UpgradeProgressBarView.h"
#include "game/economy/UpgradeShopItemCatalog.h"
#include "game/economy/UpgradeShopItemView.h"
#include "game/economy/UpgradeShopPopup.h"
#include "game/economy/UpgradeView.h"
#include "game/hotel/HotelGame.h"
#include "game/hotel/ShopTunables.h"
#include "game/hotel/UiBuilder.h"
#include "game/ui/Animations.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/SettingsPopup.h"

namespace hotel {

namespace {

// These names tie each Register call to its Find call, so both sides must use the same constant.
constexpr const char* kRowTemplate = "ShopRow";
constexpr const char* kUpgradeViewTemplate = "ShopUpgradeView";
const std::string kRounded(engine::SpriteLibrary::kRounded);

// A button: a rounded image that catches touches, with a centred label.
engine::Button* MakeButton(UiBuilder& ui, engine::RectTransform* rect, engine::Color color,
                           const std::string& label, int fontSize, engine::Color textColor) {
    ui.Image(rect, color, kRounded)->SetRaycastTarget(true);
    // The child name "Label" is relied on elsewhere: the shop row and the haptics button find
    // their Text by it, because only the Button is returned.
    ui.Label(ui.Fill("Label", rect), label, fontSize, textColor);
    return rect->gameObject().AddComponent<engine::Button>();
}

engine::Button* HudButton(UiBuilder& ui, engine::Transform& hud, const std::string& name,
                          const ShopTunables::HudButton& look) {
    engine::RectTransform* rect = ui.Rect(name, &hud, look.anchor, look.position, look.size);
    return MakeButton(ui, rect, look.color, look.label, look.fontSize, look.textColor);
}

// A row, left to right: icon, entry name, its upgrades (name, value, step, level bar; or "Max") stacked,
// and the buy button with the price on it. The lock covers the whole row.
void RegisterTemplates(engine::Engine& engine, const ShopTunables::Rows& rows, engine::Color text) {
    // Shared by both templates: one upgrade line prefers this height, and the row's Upgrades area
    // is three lines high, 3 * 36 = 108. Being constexpr, it needs no capture in the lambdas.
    constexpr float kUpgradeHeight = 36;
    // Both lambdas hold copies of `rows` and `text`, so they stay valid after the tunables local
    // to the shorter Build are gone.
    engine.templates().Register(kUpgradeViewTemplate, [rows, text](engine::GameObject& root) {
        UiBuilder ui(root.engine());
        auto* rect = root.UseTransform<engine::RectTransform>();
        rect->SetSizeDelta({400, kUpgradeHeight});
        root.AddComponent<engine::LayoutElement>()->SetPreferredHeight(kUpgradeHeight);
        auto* view = root.AddComponent<UpgradeView>();
        // The columns tile the 400 wide line by centre and width: name 0 to 170, value 170 to 240,
        // step 240 to 300. The bar hangs from the right edge and covers 315 to 395. Widening one
        // column means moving its neighbours.
        view->_nameText = ui.Label(ui.Rect("Name", rect, {0, 0.5f}, {85, 0}, {170, kUpgradeHeight}), "",
                                   rows.upgradeFont, text);
        // Value and step share this parent, so one flag on the view hides both at the maximum
        // while the name and the bar stay.
        engine::RectTransform* rising = ui.Fill("Rising", rect);
        view->_hideIfMax = &rising->gameObject();
        view->_currentValue = ui.Label(ui.Rect("Value", rising, {0, 0.5f}, {205, 0}, {70, kUpgradeHeight}),
                                       "", rows.upgradeFont, text);
        view->_deltaText = ui.Label(ui.Rect("Delta", rising, {0, 0.5f}, {270, 0}, {60, kUpgradeHeight}), "",
                                    rows.upgradeFont - 4, rows.barFill);
        engine::RectTransform* bar = ui.Rect("Bar", rect, {1, 0.5f}, {-45, 0}, {80, 14});
        auto* slider = bar->gameObject().AddComponent<ProgressSlider>();
        slider->_background = ui.Image(bar, rows.barBack, kRounded);
        slider->_fillImage = ui.Image(ui.Fill("Fill", bar), rows.barFill, kRounded);
        slider->_minValue = 0.0f;
        // Both ends have the same colour, so the bar keeps one colour at every fill level.
        slider->_gradient = Animations::GetGradient(rows.barFill, rows.barFill);
        auto* barView = bar->gameObject().AddComponent<UpgradeProgressBarView>();
        barView->_progressSlider = slider;
        view->_progressBarView = barView;
        // Covers 170 to 300, exactly the space of value and step, so it must not be visible
        // together with Rising. It starts inactive, which makes "not at maximum" the initial
        // state.
        engine::RectTransform* atMax = ui.Rect("AtMax", rect, {0, 0.5f}, {235, 0}, {130, kUpgradeHeight});
        view->_showIfMax = &atMax->gameObject();
        ui.Label(atMax, rows.maxLabel, rows.upgradeFont, rows.barFill);
        atMax->gameObject().SetActive(false);
    });
    engine.templates().Register(kRowTemplate, [rows, text](engine::GameObject& root) {
        engine::Engine& engine = root.engine();
        UiBuilder ui(engine);
        auto* rect = root.UseTransform<engine::RectTransform>();
        rect->SetSizeDelta({940, rows.height});
        root.AddComponent<engine::LayoutElement>()->SetPreferredHeight(rows.height);
        ui.Image(rect, rows.color, kRounded);
        auto* row = root.AddComponent<UpgradeShopItemView>();
        // The icon is a square with 15 units free above and below and its left edge at 20. A row
        // 130 high gives a side of 100 centred at 70, so it ends at 120. The name begins at 135,
        // so rows up to 145 high keep the two apart.
        const float icon = rows.height - 30;
        row->_icon = ui.Image(ui.Rect("Icon", rect, {0, 0.5f}, {20 + icon / 2, 0}, {icon, icon}),
                              engine::Color::white());
        row->_nameText =
            ui.Label(ui.Rect("Name", rect, {0, 0.5f}, {235, 0}, {200, rows.height}), "", rows.nameFont, text);
        row->_nameText->SetWrap(true);
        engine::RectTransform* upgrades =
            ui.Rect("Upgrades", rect, {0, 0.5f}, {545, 0}, {400, 3 * kUpgradeHeight});
        // Heights come from each line's preferred height. With forced expansion off, a lone
        // upgrade keeps its 36 units instead of being stretched over the whole 108.
        auto* stack = upgrades->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        stack->SetChildControlHeight(true);
        stack->SetChildControlWidth(true);
        stack->SetChildForceExpandHeight(false);
        row->_upgradeViewParent = upgrades;
        // Looked up by name when a row is made, so the upgrade view template has to be registered
        // by then.
        row->_upgradeViewTemplate = engine.templates().Find(kUpgradeViewTemplate);
        // Anchored to the right edge, unlike the columns before it, so it follows the row's real
        // width. At 940 it covers 760 to 930, clear of the upgrades that end at 745.
        engine::RectTransform* buy = ui.Rect("Buy", rect, {1, 0.5f}, {-95, 0}, {170, rows.height - 30});
        engine::Button* button =
            MakeButton(ui, buy, rows.buyColor, "", rows.priceFont, engine::Color::white());
        // The label is made empty and handed to the row, which owns the price shown on the button.
        row->_priceText = buy->Find("Label")->gameObject().GetComponent<engine::Text>();
        row->_buyButtons = {button};
        // Made last so that it lies over the buy button; its image takes the touches, and a locked
        // row cannot be bought by pressing through it.
        engine::RectTransform* lock = ui.Fill("Lock", rect);
        ui.Image(lock, rows.lockColor, kRounded)->SetRaycastTarget(true);
        row->_lockText = ui.Label(ui.Fill("Text", lock), "", rows.nameFont - 6, text);
        row->_lockTextFormat = rows.lockText;
        row->_unavailableModel = &lock->gameObject();
        lock->gameObject().SetActive(false);
    });
}

UpgradeShopPopup* BuildShopPopup(HotelGame& game, engine::Transform& hud, const ShopTunables& t) {
    engine::Engine& engine = game.engine();
    UiBuilder ui(engine);
    engine::RectTransform* holder = ui.Fill("UpgradeShop", &hud);
    auto* popup = holder->gameObject().AddComponent<UpgradeShopPopup>();
    // Both objects are looked up once, here, so they have to be in the scene before the shop is
    // built.
    popup->PauseManager = engine.FindObjectOfType<PauseManager>();
    popup->_shop = engine.FindObjectOfType<Shop>();
    engine::RectTransform* model = ui.Fill("Model", holder);
    // The dimmed screen behind the panel takes the touches, so the joystick rests while shopping.
    ui.Image(model, engine::Color{0, 0, 0, 0.45f})->SetRaycastTarget(true);
    engine::RectTransform* panel = ui.Rect("Panel", model, {0.5f, 0.5f}, {0, 0}, t.panel.size);
    ui.Image(panel, t.panel.color, kRounded);
    ui.Label(ui.Rect("Title", panel, {0.5f, 1}, {0, -70}, {t.panel.size.x, 90}), t.panel.title,
             t.panel.titleFont, t.panel.textColor);
    engine::Button* close = MakeButton(ui, ui.Rect("Close", panel, {0.5f, 0}, {0, 80}, {320, 100}),
                                       t.panel.closeColor, t.panel.closeLabel, 44, engine::Color::white());
    // The button is a descendant of the popup's own object, so the captured pointer lives as long
    // as the button does.
    close->onClick.Add([popup] { popup->Hide(); });
    // The list is 60 narrower and 320 lower than the panel and sits 10 above its middle. That
    // leaves 150 at the top for the title, which ends at 115, and 170 at the bottom for the close
    // button, which ends at 130.
    engine::RectTransform* rows =
        ui.Rect("Rows", panel, {0.5f, 0.5f}, {0, 10}, {t.panel.size.x - 60, t.panel.size.y - 320});
    auto* stack = rows->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(t.rows.spacing);
    stack->SetChildControlHeight(true);
    stack->SetChildControlWidth(true);
    stack->SetChildForceExpandHeight(false);
    popup->_shopItemsParent = rows;
    popup->_model = &model->gameObject();
    popup->_upgradeShopItemViewTemplate = engine.templates().Find(kRowTemplate);
    UpgradeShopItemCatalog catalog;
    catalog.LoadFile(engine.AssetPath("Upgrades/ShopItems.json"), game.upgrades());
    popup->_upgradeShopItems = catalog.items();
    // Only the model is switched off, so the popup's object stays active and the shop starts
    // closed.
    model->gameObject().SetActive(false);
    return popup;
}

void BuildSettings(engine::Engine& engine, engine::Transform& hud, const ShopTunables& t,
                   engine::Button& gear) {
    UiBuilder ui(engine);
    const ShopTunables::Settings& s = t.settings;
    const engine::Color text = t.panel.textColor;

    // Built before the settings panel because that popup is handed a pointer to it; its place in
    // the drawing order is corrected at the end.
    engine::RectTransform* confirmRoot = ui.Fill("ConfirmPopup", &hud);
    ui.Image(confirmRoot, engine::Color{0, 0, 0, 0.55f})->SetRaycastTarget(true);
    engine::RectTransform* confirmPanel = ui.Rect("Panel", confirmRoot, {0.5f, 0.5f}, {0, 0}, {700, 380});
    ui.Image(confirmPanel, s.color, kRounded);
    ui.Label(ui.Rect("Question", confirmPanel, {0.5f, 1}, {0, -90}, {640, 100}), s.confirmQuestion, s.font,
             text);
    auto* confirm = confirmRoot->gameObject().AddComponent<ConfirmPopup>();
    // The two answers mirror each other around the middle: 280 wide at -160 and 160, they cover
    // -300 to -20 and 20 to 300, leaving a gap of 40.
    MakeButton(ui, ui.Rect("Yes", confirmPanel, {0.5f, 0}, {-160, 90}, {280, 100}), s.dangerColor,
               s.confirmYes, s.font, text)
        ->onClick.Add([confirm] { confirm->Confirm(); });
    MakeButton(ui, ui.Rect("No", confirmPanel, {0.5f, 0}, {160, 90}, {280, 100}), s.buttonColor, s.confirmNo,
               s.font, text)
        ->onClick.Add([confirm] { confirm->Decline(); });

    engine::RectTransform* holder = ui.Fill("Settings", &hud);
    auto* popup = holder->gameObject().AddComponent<SettingsPopup>();
    popup->PauseManager = engine.FindObjectOfType<PauseManager>();
    engine::RectTransform* model = ui.Fill("Model", holder);
    ui.Image(model, engine::Color{0, 0, 0, 0.45f})->SetRaycastTarget(true);
    engine::RectTransform* panel = ui.Rect("Panel", model, {0.5f, 0.5f}, {0, 0}, s.size);
    ui.Image(panel, s.color, kRounded);
    ui.Label(ui.Rect("Title", panel, {0.5f, 1}, {0, -70}, {s.size.x, 90}), s.title, s.font + 12, text);
    popup->_model = &model->gameObject();
    // Made without a caption, since the popup receives the label and both wordings and can change
    // the text with the setting.
    popup->_hapticsButton = MakeButton(ui, ui.Rect("Haptics", panel, {0.5f, 0.5f}, {0, 60}, {520, 110}),
                                       s.buttonColor, "", s.font, text);
    popup->_hapticsText =
        popup->_hapticsButton->transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    popup->_hapticsOnText = s.hapticsOn;
    popup->_hapticsOffText = s.hapticsOff;
    // This button and the close button are given to the popup as pointers, while the shop's close
    // button gets its handler right here.
    popup->_resetButton = MakeButton(ui, ui.Rect("Reset", panel, {0.5f, 0.5f}, {0, -80}, {520, 110}),
                                     s.dangerColor, s.reset, s.font, text);
    popup->_closeButton = MakeButton(ui, ui.Rect("Close", panel, {0.5f, 0}, {0, 80}, {320, 100}),
                                     t.panel.closeColor, t.panel.closeLabel, s.font, text);
    popup->_confirmPopup = confirm;
    model->gameObject().SetActive(false);
    // Above the settings panel, so that its question is seen and answered first.
    confirmRoot->SetAsLastSibling();
    confirmRoot->gameObject().SetActive(false);

    gear.onClick.Add([popup] { popup->Show(); });
}

}  // namespace

// The tunables live only for this call, so whatever is built from them has to copy what it needs
// later.
HotelShop::Parts HotelShop::Build(HotelGame& game, engine::Transform& hud) {
    ShopTunables tunables;
    tunables.LoadFile(game.engine().AssetPath("Hotel/Shop.json"));
    return Build(game, hud, tunables);
}

HotelShop::Parts HotelShop::Build(HotelGame& game, engine::Transform& hud, const ShopTunables& tunables) {
    engine::Engine& engine = game.engine();
    RegisterTemplates(engine, tunables.rows, tunables.panel.textColor);
    Parts parts;
    UiBuilder ui(engine);
    // The HUD buttons first, so that the panels they open are drawn over them.
    engine::Button* button = HudButton(ui, hud, "ShopButton", tunables.shopButton);
    engine::Button* gear = HudButton(ui, hud, "GearButton", tunables.gearButton);
    parts.shopButton = &button->transform();
    parts.popup = BuildShopPopup(game, hud, tunables);
    // A separate copy of the pointer lets the handler capture it by value, with no reference to
    // the local `parts`.
    UpgradeShopPopup* popup = parts.popup;
    button->onClick.Add([popup] { popup->Show(); });
    // The tutorial's pointer at the button: an arrow and a word, hidden until a step shows it.
    const ShopTunables::HudButton& look = tunables.shopButton;
    // Uses the shop button's own anchor and adds the offset to its position, so the pointer moves
    // along when the button is moved in the data. Text covers 0 to 260 and the arrow 265 to 355 of
    // its 360 width.
    engine::RectTransform* hint =
        ui.Rect("ShopHint", &hud, look.anchor, look.position + tunables.hintOffset, {360, 120});
    ui.Image(ui.Rect("Arrow", hint, {1, 0.5f}, {-50, 0}, {90, 90}), look.color,
             std::string(engine::SpriteLibrary::kArrow))
        ->transform()
        .SetLocalRotation(engine::Quaternion::Euler(0, 0, -90));
    ui.Label(ui.Rect("Text", hint, {0, 0.5f}, {130, 0}, {260, 120}), tunables.hint, 40, look.color);
    hint->gameObject().SetActive(false);
    // Last, so that the settings and confirm panels are drawn over the shop and the hint.
    BuildSettings(engine, hud, tunables, *gear);
    return parts;
}

}  // namespace hotel
