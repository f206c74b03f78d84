// EditBuffer listeners: subscriptions that remove themselves, and listeners
// added or removed while a notification goes on.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/EditBuffer.h"

namespace tw {
namespace {

TEST(BufferListeners, DroppingTheSubscriptionRemovesTheListener) {
  EditBuffer b("abc");
  std::vector<std::string> heard;
  auto first = b.AddListener([&](const BufferEvent&) { heard.push_back("first"); });
  {
    auto second = b.AddListener([&](const BufferEvent&) { heard.push_back("second"); });
    b.SetCaret(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  }
  heard.clear();
  b.SetCaret(2);
  EXPECT_EQ(heard, std::vector<std::string>{"first"});

  // A moved subscription keeps the listener; the emptied one removes nothing.
  Subscription moved = std::move(first);
  heard.clear();
  b.SetCaret(3);
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  // Assigning over a subscription gives up the listener it held.
  moved = b.AddListener([&](const BufferEvent&) { heard.push_back("third"); });
  heard.clear();
  b.SetCaret(0);
  EXPECT_EQ(heard, std::vector<std::string>{"third"});
  moved.Cancel();
  heard.clear();
  b.SetCaret(1);
  EXPECT_TRUE(heard.empty());
}

TEST(BufferListeners, ASubscriptionMayOutliveItsBuffer) {
  Subscription kept;
  int heard = 0;
  {
    EditBuffer b("abc");
    kept = b.AddListener([&](const BufferEvent&) { ++heard; });
    b.SetCaret(1);
  }
  EXPECT_EQ(heard, 1);
  kept.Cancel();  // nothing left to remove from: harmless
}

// The rules: a listener added during a notification hears from the next
// one; one removed during it is not called again, in it or later; the
// others go on in their order.
TEST(BufferListeners, ListenersAddedOrRemovedDuringANotification) {
  EditBuffer b("abc");
  std::vector<std::string> heard;
  std::optional<Subscription> self, later, added;
  auto adder = b.AddListener([&](const BufferEvent&) {
    heard.push_back("adder");
    if (!added) added = b.AddListener([&](const BufferEvent&) { heard.push_back("added"); });
  });
  self = b.AddListener([&](const BufferEvent&) {
    heard.push_back("self");
    self.reset();  // the subscription dies inside its own call
  });
  auto remover = b.AddListener([&](const BufferEvent&) {
    heard.push_back("remover");
    if (later) later->Cancel();
  });
  later = b.AddListener([&](const BufferEvent&) { heard.push_back("later"); });

  b.SetCaret(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"adder", "self", "remover"}));
  heard.clear();
  b.SetCaret(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"adder", "remover", "added"}));
}

// A listener that edits the buffer makes it notify again; the inner
// notification reaches everyone before the outer one goes on.
TEST(BufferListeners, AListenerThatEditsTheBufferNotifiesEveryoneOfBoth) {
  EditBuffer b("abc");
  std::vector<std::string> heard;
  auto editor = b.AddListener([&](const BufferEvent& e) {
    heard.push_back(e.textChanged ? "editor: text" : "editor: caret");
    if (e.textChanged && b.Text() == "abcd") b.SetCaret(0);
  });
  auto watcher = b.AddListener([&](const BufferEvent& e) {
    heard.push_back(e.textChanged ? "watcher: text" : "watcher: caret");
  });
  b.SetCaret(3);
  heard.clear();
  b.TypeText("d");
  EXPECT_EQ(heard, (std::vector<std::string>{"editor: text", "editor: caret", "watcher: caret",
                                             "watcher: text"}));
  EXPECT_EQ(b.Caret(), 0);
}

// A listener that throws keeps no one else from hearing, now or later, and
// the caller learns of the first failure.
TEST(BufferListeners, AThrowingListenerStopsNoOneAndTheCallerHearsOfIt) {
  EditBuffer b("abc");
  std::vector<std::string> heard;
  bool throwing = true;
  auto first = b.AddListener([&](const BufferEvent&) {
    heard.push_back("first");
    if (throwing) throw std::runtime_error("first failed");
  });
  auto second = b.AddListener([&](const BufferEvent&) {
    heard.push_back("second");
    if (throwing) throw std::runtime_error("second failed");
  });
  std::optional<Subscription> third = b.AddListener([&](const BufferEvent&) { heard.push_back("third"); });
  try {
    b.TypeText("d");
    ADD_FAILURE() << "no exception reached the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first failed");
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(b.Text(), "dabc");  // the edit itself is done

  // The list is not left as if a notification were still going on: a
  // removal takes effect and the next change reaches everyone.
  throwing = false;
  third.reset();
  heard.clear();
  b.SetCaret(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace tw
