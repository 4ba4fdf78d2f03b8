/*
 * Changes a CallbackList from inside its own handlers and compares the names seen with the entries
 * left over. Names reads the survivors through ForEach, while Walk runs handlers that remove, add,
 * insert, sort or walk again. The cases pin one rule: a walk goes over the nodes present at its
 * start, in the order they had then, and added nodes or a new order show only in walks begun
 * later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/CallbackList.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    int rank = 0;
};

std::vector<std::string> Names(const CallbackList<Entry>& list) {
    std::vector<std::string> names;
    list.ForEach([&](const auto& n) { names.push_back(n.entry.name); });
    return names;
}

TEST(CallbackListTest, AWalkVisitsWhatWasThereWhenItBeganWhateverItsHandlersChange) {
    CallbackList<Entry> list;
    auto& a = list.Add({"a"});
    auto& b = list.Add({"b"});
    list.Add({"c"});
    std::vector<std::string> seen;
    list.Walk([&](auto& node) {
        seen.push_back(node.entry.name + (node.removed() ? "-" : ""));
        // The edits run only on the visit to a; b and c just record their names.
        if (&node != &a) return;
        list.Remove(b);
        list.Remove(a);  // itself: its entry must stay readable until the walk is over
        list.Add({"late"});
        list.Insert({"first", 9}, [](const Entry& e) { return e.rank < 9; });
        // Descending by name, so the survivors end as late, first, c, while the running walk still
        // goes on to b and then c.
        list.StableSort([](const Entry& x, const Entry& y) { return x.name > y.name; });
        seen.push_back(node.entry.name + "!");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a!", "b-", "c"}));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"late", "first", "c"}));
}

TEST(CallbackListTest, ANestedWalkSeesWhatChangedBeforeIt) {
    CallbackList<Entry> list;
    list.Add({"outer"});
    auto& tail = list.Add({"tail"});
    std::vector<std::string> seen;
    list.Walk([&](auto& node) {
        seen.push_back(node.entry.name);
        if (node.entry.name != "outer" || seen.size() > 1) return;
        list.Remove(tail);
        list.Add({"added"});
        list.Walk([&](auto& inner) { seen.push_back("nested " + inner.entry.name); });
        EXPECT_TRUE(list.walking());
    });
    EXPECT_FALSE(list.walking());
    // The nested walk starts after the edits, so it misses tail and finds added; the outer walk
    // began earlier and does the reverse.
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "nested outer", "nested added", "tail"}));
}

TEST(CallbackListTest, AGuardedNodeEndsWithItsOwner) {
    CallbackList<Entry> list;
    auto owner = std::make_shared<int>(1);
    std::weak_ptr<int> lifetime = owner;
    // The guard holds a weak_ptr, because a captured shared_ptr would keep the owner alive and
    // reset could never end the node.
    list.Add({"owned"}, [lifetime] { return !lifetime.expired(); });
    list.Add({"free"});
    std::vector<std::string> seen;
    list.Walk([&](auto& node) { seen.push_back(node.entry.name); });
    owner.reset();
    list.Walk([&](auto& node) { seen.push_back(node.entry.name); });
    EXPECT_EQ(seen, (std::vector<std::string>{"owned", "free", "free"}));
    EXPECT_EQ(Names(list), std::vector<std::string>{"free"}) << "dropped, not only skipped";
}

TEST(CallbackListTest, RemoveIfTakesAtMostTheLimitFromEitherEnd) {
    CallbackList<Entry> list;
    for (const char* name : {"x1", "y", "x2", "x3"}) list.Add({name});
    auto isX = [](const auto& n) { return n.entry.name[0] == 'x'; };
    // With true the search starts at the back, so x3 goes and x1 stays; without it the next call
    // takes x1.
    EXPECT_EQ(list.RemoveIf(isX, 1, true), 1u);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"x1", "y", "x2"}));
    EXPECT_EQ(list.RemoveIf(isX, 1), 1u);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"y", "x2"}));
    EXPECT_EQ(list.RemoveIf(isX), 1u);
    list.Clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
