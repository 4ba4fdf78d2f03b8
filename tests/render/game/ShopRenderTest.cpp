/*
 * Starts the whole hotel game in an off-screen window, opens the upgrade shop and judges the rows
 * by their pixels. A save prepared in memory marks the tutorial as passed before the engine is
 * created. The run loop then steps the game into the hotel scene, the popup is shown, and a single
 * captured picture is sampled once for each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/platform/core/PngFile.h"
#include "engine/platform/desktop/GlfwPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunLoop.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveId.h"
#include "game/economy/UpgradeShopItem.h"
#include "game/economy/UpgradeShopItemView.h"
#include "game/economy/UpgradeShopPopup.h"
#include "game/hotel/HotelGame.h"

namespace hotel {
namespace {

// An unset DISPLAY and an empty one both count as having no display.
bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The hotel in an off-screen window with the shop open: every row is drawn where its rectangle says, in
// its own colour, and the rows of entries still locked are covered by their lock.
TEST(ShopRender, TheOpenShopDrawsItsRowsAndTheirLocks) {
    if (!HasDisplay()) GTEST_SKIP() << "no display; the suite runs this under xvfb-run";
    auto device = std::make_shared<engine::MemorySaveBackend>();
    {
        // This store shares its backend with the engine configured below, so the flag is already
        // there when the game starts. The inner scope ends the store before that.
        engine::SaveStore saves(device, "SaveFile.json");
        saves.Save<bool>(std::string(SaveId::IsTutorialPassed), true);
    }
    engine::EngineConfig config;
    config.assetsRoot = std::string(HOTEL_SOURCE_DIR) + "/assets";
    config.saveBackend = device;
    engine::Engine engine(config);
    HotelGame game(engine);
    engine::GlfwPlatform platform;
    engine::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    options.frameSeconds = 1.0 / 60.0;
    engine::RunLoop loop(engine, platform, options);
    ASSERT_TRUE(loop.Start());
    ASSERT_TRUE(game.Start());
    // Waits at most 600 frames, ten seconds at this frame time, so a scene that never arrives
    // cannot hang the test.
    for (int i = 0; i < 600 && engine.activeScene().name() != "Hotel"; ++i) ASSERT_TRUE(loop.Step());
    // Until the post-loading overlay has faded out.
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(loop.Step());
    auto* popup = engine.FindObjectOfType<UpgradeShopPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.Step());

    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(platform.Capture(rgba, width, height));
    // Optional: with the variable set, the picture is also written to that path. A failed write
    // does not fail the test.
    if (const char* out = std::getenv("HOTEL_SHOP_PICTURE")) {
        std::string error;
        engine::PngFile::Write(out, rgba, width, height, error);
    }
    // Screen y counts up from the bottom while the picture's rows count down from the top, so in a
    // picture 960 high y = 0 is row 959. Clamping keeps a point on the border inside the buffer.
    auto at = [&](engine::Vector2 p) {
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int row = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
        const std::uint8_t* px = &rgba[static_cast<std::size_t>((row * width + x) * 4)];
        return engine::Color32(px[0], px[1], px[2], px[3]).ToColor();
    };
    ASSERT_EQ(popup->Rows().size(), popup->_upgradeShopItems.size());
    std::vector<float> locked, open;
    for (UpgradeShopItemView* row : popup->Rows()) {
        const auto rect = row->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        ASSERT_GT(rect.height, 10.0f);
        ASSERT_GE(rect.y, 0.0f) << row->ShopItem()->Name << " is on screen";
        ASSERT_LE(rect.y + rect.height, static_cast<float>(height))
            << row->ShopItem()->Name << " is on screen";
        // Near the top edge, clear of every label: the row's own background, or its lock over it.
        const engine::Color colour = at({rect.x + rect.width * 0.37f, rect.y + rect.height * 0.88f});
        (row->ShopItem()->_hasRequiredPlace ? locked : open).push_back(colour.r + colour.g + colour.b);
    }
    // Both groups need an entry: max_element and min_element return the end of an empty range,
    // which must not be dereferenced.
    ASSERT_FALSE(locked.empty());
    ASSERT_FALSE(open.empty());
    // The brightest locked row must still be darker than the darkest open one, so a single row on
    // the wrong side fails the test.
    EXPECT_LT(*std::max_element(locked.begin(), locked.end()), *std::min_element(open.begin(), open.end()))
        << "locked rows are drawn darker than open ones";
}

}  // namespace
}  // namespace hotel
