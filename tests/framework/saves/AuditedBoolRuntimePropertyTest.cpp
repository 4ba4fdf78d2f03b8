/*
 * Checks a flag that stays true while at least one holder keeps it on, and that announces only the
 * changes of the combined value.
 */
#include "framework/saves/AuditedBoolRuntimeProperty.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/saves/IsTutorialActiveRuntimeProperty.h"

namespace {

using OrvexCore::Game::RuntimeProperties::IsTutorialActiveRuntimeProperty;

TEST(AuditedBoolRuntimeProperty, IsTrueWhileAnyHolderHoldsItAndAnnouncesTheEdges) {
    IsTutorialActiveRuntimeProperty tutorial;
    std::vector<bool> announced;
    tutorial.onChange().On([&](const bool& value) { announced.push_back(value); });
    // Only the addresses of these two are used, as distinct holder identities.
    int a = 0, b = 0;
    EXPECT_FALSE(tutorial.value());
    tutorial.On(&a);
    tutorial.On(&b);
    tutorial.Off(&a);
    EXPECT_TRUE(tutorial.value());
    tutorial.Off(&b);
    EXPECT_FALSE(tutorial.value());
    // The second On and the first Off leave the value unchanged, so four calls give two
    // announcements.
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));

    tutorial.On(&a);
    tutorial.On(&a);
    tutorial.Off(&b);
    EXPECT_TRUE(tutorial.value()) << "a holder counts once, an absent one is ignored";
    tutorial.Off(&a);
    EXPECT_FALSE(tutorial.value());
}

}  // namespace
