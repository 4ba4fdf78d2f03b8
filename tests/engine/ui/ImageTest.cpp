/*
 * Checks that an image's fill amount and fill origin are held to their valid ranges, with NaN
 * refused rather than clamped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

TEST(ImageTest, FillAmountAndOriginStayInRange) {
    Engine engine;
    Image* image = RectTransform::Create(engine, "Timer")->gameObject().AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    const std::vector<std::pair<float, float>> amounts = {
        {0.3f, 0.3f}, {-0.1f, 0.0f}, {1.7f, 1.0f}, {1.0f, 1.0f}};
    for (auto [set, expected] : amounts) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), expected) << set;
    }
    // Capturing starts after the clamped values, so the one error belongs to NaN, which leaves the
    // last amount, 1, in place.
    LogCapture log;
    image->SetFillAmount(NAN);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // Origin 3 is valid for a 360 fill, but a horizontal one has two origins, so changing the
    // method clamps it.
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Left));
    EXPECT_EQ(image->fillOrigin(), 3);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillOrigin(), static_cast<int>(Image::OriginHorizontal::Right))
        << "clamped to two origins";
    image->SetFillOrigin(-4);
    EXPECT_EQ(image->fillOrigin(), 0);
}

}  // namespace
}  // namespace engine
