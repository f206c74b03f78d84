// Find and Replace: the windows through their real controls, and the
// search they share.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "commands/EditorSearch.h"
#include "dialogs/SearchDialogs.h"
#include "editor/CommandError.h"
#include "support/DialogHost.h"

namespace tw {
namespace {

// Drives the Find and Replace windows by keys, clicks and field values, then reads the outcome
// from the editor's text and selection and from the messages collected by the platform. A search
// goes from the window's fields through the fixture's EditorSearch into the editor, where a match
// shows as the selection. The window tests call Open before sending keys, since keys go to the
// focused widget. Table tests reuse one window for their rows, so field and check-box state can
// carry from row to row. Two tests call EditorSearch with no window.
struct Selected {
  Pos start, end;
  bool operator==(const Selected&) const = default;
};
// GoogleTest picks this up by argument-dependent lookup, so a failed comparison prints a range
// such as [0, 3) with the end exclusive.
void PrintTo(const Selected& s, std::ostream* out) { *out << "[" << s.start << ", " << s.end << ")"; }

// One fixture serves both dialogs, which are built from the same two arguments. The DialogHost
// base is constructed before the members, so editor, platform and ctx exist when search and form
// are initialised.
template <typename Form>
class SearchWindow : public ::testing::Test, protected test::DialogHost {
 protected:
  // With case ignored the text has matches at 0, 4 and 8. The caret is put at 0 so that the first
  // search meets the one at the top.
  SearchWindow() : DialogHost("abc ABC abc") { editor.SetCaret(0); }

  template <typename T = QWidget>
  T* Child(const char* name) {
    // The template keyword is required because form's type depends on the class's template
    // parameter.
    T* c = form.template findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Waits for the window to be active as well as exposed: until then the application may have no
  // focus widget, and Key and Type send their events to that widget.
  void Open() {
    form.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  QString Focused() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
  }
  void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }
  void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }
  Selected Selection() const { return {editor.SelectionStart(), editor.SelectionEnd()}; }
  // The starting control counts as a stop, so this presses Tab one time fewer than stops. Asking
  // for one stop more than there are controls shows that the order closes on itself.
  QStringList TabOrder(int stops) {
    QStringList visited{Focused()};
    for (int i = 1; i < stops; ++i) {
      Key(Qt::Key_Tab);
      visited << Focused();
    }
    return visited;
  }
  QString LastMessage() const { return platform.messages.empty() ? QString() : platform.messages.back().text; }

  // Must stay declared above form: members are built in declaration order and destroyed in
  // reverse, so the search exists before the form receives it and outlives the form.
  EditorSearch search{editor, platform};
  Form form{ctx, search};
};

using Find = SearchWindow<FindDialog>;
using Replace = SearchWindow<ReplaceDialog>;

TEST_F(Find, OpensWithItsControlsAndEnterSelectsEachMatchInTurnWrappingRound) {
  Open();
  EXPECT_EQ(form.windowTitle(), "Find");
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(Child<QLabel>("Label1")->text(), "Fi&nd what:");
  EXPECT_EQ(Child<QLabel>("Label1")->buddy(), Child<QLineEdit>("Edit1"));
  EXPECT_EQ(Child<QCheckBox>("CheckBox1")->text(), "Match &case");
  EXPECT_FALSE(Child<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(Child<QCheckBox>("CheckBox2")->text(), "&Wrap around");
  EXPECT_TRUE(Child<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_EQ(Child<QPushButton>("Button1")->text(), "&Find Next");
  EXPECT_EQ(Child<QPushButton>("Button2")->text(), "Cancel");
  EXPECT_EQ(Focused(), "Edit1");

  Type("abc");
  // Case is ignored, so ABC at 4 counts as a match too. After the one at 8 nothing is left, and
  // the fourth Enter wraps to 0.
  const Selected expected[] = {{0, 3}, {4, 7}, {8, 11}, {0, 3}};
  for (const Selected& want : expected) {
    Key(Qt::Key_Return);
    EXPECT_EQ(Selection(), want);
    EXPECT_EQ(Focused(), "Edit1");  // the keyboard stays in the window
  }
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(editor.Text(), "abc ABC abc");
  EXPECT_FALSE(editor.ModifiedFlag());
}

TEST_F(Find, MatchCaseAndWrapAroundChangeWhatIsFoundAndNoMatchSaysSo) {
  Open();
  Type("ABC");
  test::PressAndSettle(QApplication::focusWidget(), Qt::Key_C);  // Match case on
  EXPECT_TRUE(Child<QCheckBox>("CheckBox1")->isChecked());
  Click("Button1");
  EXPECT_EQ(Selection(), (Selected{4, 7}));
  EXPECT_TRUE(platform.messages.empty());

  // The only match again, wrapping round: it stays selected.
  Click("Button1");
  EXPECT_EQ(Selection(), (Selected{4, 7}));

  // Without Wrap around nothing lies after it.
  Child<QCheckBox>("CheckBox2")->setChecked(false);
  // The search goes on from the selection's end at 7. The "abc" at 8 differs in case and so does
  // not count, which leaves no match; the old selection must survive the failure.
  Click("Button1");
  EXPECT_EQ(Selection(), (Selected{4, 7}));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Cannot find \"ABC\"");
  EXPECT_EQ(platform.messages[0].caption, "Tagwright");

  // Text the document's encoding cannot hold is found nowhere, not even as
  // the reference typing would have made of it.
  editor.AssignText("a &#8594; b");
  // 0x2192 is 8594 in decimal, so the document holds the numeric reference for this very
  // character. Finding that reference would select 2 to 9; the selection must stay at 0 instead.
  Child<QLineEdit>("Edit1")->setText(QString(QChar(0x2192)));
  Click("Button1");
  EXPECT_EQ(LastMessage(), QString("Cannot find \"%1\"").arg(QChar(0x2192)));
  EXPECT_EQ(Selection(), (Selected{0, 0}));
}

// The rows depend on their order: the first one searches for "café", and the last two expect that
// text back. The third selection, 4 to 12, takes in the break at 7 and 8, so it is not offered as
// the field's text.
TEST_F(Find, FieldStartsWithTheOneLineSelectionOrTheTextSearchedLastAllSelected) {
  struct Case {
    const char* what;
    std::string text;
    Selected selection;
    QString field;
  } cases[] = {
      {"a selection on one line", "one two\r\nthree", {4, 7}, "two"},
      {"an accented selection, decoded", "caf\xE9", {0, 4}, QString::fromUtf8("café")},
      {"a selection over a line break: the last text", "one two\r\nthree", {4, 12}, "café"},
      {"no selection: the last text", "one two", {2, 2}, "café"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.AssignText(c.text);
    editor.SetSelection(c.selection.start, c.selection.end);
    Open();
    auto* field = Child<QLineEdit>("Edit1");
    EXPECT_EQ(field->text(), c.field);
    EXPECT_EQ(field->selectedText(), c.field);
    EXPECT_EQ(Focused(), "Edit1");
    // The text does not occur in this document, so the search fails, yet it must still be
    // remembered.
    if (c.field == "two") {
      field->setText(QString::fromUtf8("café"));
      Key(Qt::Key_Return);  // searched, so remembered
    }
    // Closing the window makes the next row's Open a fresh one, which has to fill the field again.
    form.hide();
  }
}

TEST_F(Find, TabVisitsTheControlsInOrderAndEscapeOrCancelHandsTheKeyboardBack) {
  Open();
  EXPECT_EQ(TabOrder(6), QStringList({"Edit1", "CheckBox1", "CheckBox2", "Button1", "Button2", "Edit1"}));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_GE(focusCalls, 1);

  // The Escape above has already raised the count, so Cancel is judged by a rise from here.
  const int before = focusCalls;
  Open();
  Type("ABC");
  Key(Qt::Key_F, Qt::AltModifier);  // Find Next by its accelerator
  // A QTest check would not fail a GoogleTest test: wait, then expect.
  (void)QTest::qWaitFor([&] { return Selection() == Selected{0, 3}; }, 1000);
  EXPECT_EQ(Selection(), (Selected{0, 3}));
  Click("Button2");
  EXPECT_FALSE(form.isVisible());
  EXPECT_GT(focusCalls, before);
  EXPECT_EQ(Selection(), (Selected{0, 3}));  // the match stays selected for the editor
}

TEST_F(Replace, OpensWithBothFieldsAndTabsThroughEveryControl) {
  Open();
  EXPECT_EQ(form.windowTitle(), "Replace");
  EXPECT_EQ(Child<QLabel>("Label2")->text(), "Re&place with:");
  EXPECT_EQ(Child<QLabel>("Label2")->buddy(), Child<QLineEdit>("Edit2"));
  const char* captions[][2] = {
      {"Button1", "&Find Next"}, {"Button2", "&Replace"}, {"Button3", "Replace &All"}, {"Button4", "Cancel"}};
  for (auto [name, caption] : captions) EXPECT_EQ(Child<QPushButton>(name)->text(), caption) << name;
  // There are eight controls, so the ninth stop must be Edit1 again.
  EXPECT_EQ(TabOrder(9), QStringList({"Edit1", "Edit2", "CheckBox1", "CheckBox2", "Button1", "Button2", "Button3",
                                      "Button4", "Edit1"}));
  // The mnemonic belongs to Label2, which passes the focus on to its buddy, Edit2.
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(Focused(), "Edit2");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Replace, ReplaceFindsFirstThenReplacesTheMatchAndFindsTheNext) {
  Open();
  Type("abc");
  Key(Qt::Key_Tab);
  Type("x");
  Click("Button2");  // nothing matched is selected: it only finds
  EXPECT_EQ(editor.Text(), "abc ABC abc");
  EXPECT_EQ(Selection(), (Selected{0, 3}));
  EXPECT_FALSE(editor.ModifiedFlag());

  // The selected match at 0 to 3 becomes "x", which moves the following text left by two, so ABC
  // is now found at 2 to 5 instead of 4 to 7.
  Click("Button2");
  EXPECT_EQ(editor.Text(), "x ABC abc");
  EXPECT_EQ(Selection(), (Selected{2, 5}));
  EXPECT_TRUE(editor.ModifiedFlag());
  EXPECT_TRUE(editor.CanUndo());

  Key(Qt::Key_R, Qt::AltModifier);
  (void)QTest::qWaitFor([&] { return editor.Text() == "x x abc"; }, 1000);
  EXPECT_EQ(editor.Text(), "x x abc");
  EXPECT_EQ(Selection(), (Selected{4, 7}));
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Replace, ReplaceChangesTheSelectionOnlyWhenItMatchesAsAskedThenFindsTheNext) {
  struct Case {
    const char* what;
    std::string text;
    Selected selection;
    bool matchCase;
    std::string result;
    // Positions refer to the text after the replacement. In the row that goes round to the top,
    // "abc abc" turns into "abc x", nothing follows, and wrapping selects 0 to 3.
    std::optional<Selected> found;  // the next match, selected afterwards; none: "Cannot find"
  } cases[] = {
      {"a match is replaced", "abc ABC abc", {0, 3}, false, "x ABC abc", Selected{2, 5}},
      {"case off: a selection differing in case matches", "abc ABC abc", {4, 7}, false, "abc x abc",
       Selected{6, 9}},
      {"case on: a selection differing only in case is no match", "abc ABC abc", {4, 7}, true, "abc ABC abc",
       Selected{8, 11}},
      {"a partial selection: only find", "abc ABC abc", {0, 2}, false, "abc ABC abc", Selected{4, 7}},
      {"the last one, then round to the top", "abc abc", {4, 7}, false, "abc x", Selected{0, 3}},
      {"the last match goes", "abc", {0, 3}, false, "x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.AssignText(c.text);
    editor.SetSelection(c.selection.start, c.selection.end);
    platform.messages.clear();
    Open();
    Child<QLineEdit>("Edit1")->setText(QStringLiteral("abc"));
    Child<QLineEdit>("Edit2")->setText(QStringLiteral("x"));
    // Both boxes are set in every row because the window is reused: a ticked Match case would
    // otherwise carry over into the rows after it.
    Child<QCheckBox>("CheckBox1")->setChecked(c.matchCase);
    Child<QCheckBox>("CheckBox2")->setChecked(true);
    Click("Button2");
    EXPECT_EQ(editor.Text(), c.result);
    if (c.found) {
      EXPECT_EQ(Selection(), *c.found);
      EXPECT_TRUE(platform.messages.empty());
    } else {
      EXPECT_EQ(LastMessage(), "Cannot find \"abc\"");
    }
    form.hide();
  }
}

// Text bound for the document holds no NUL, in either encoding: the
// document never holds one.
TEST(EditorSearchReplacement, aReplacementHoldingANulPutsNoNulIntoTheDocument) {
  for (TextEncoding encoding : {TextEncoding::Windows1252, TextEncoding::Utf8}) {
    test::FakePlatform platform;
    EditBuffer editor;
    ASSERT_TRUE(editor.AssignText("a b a", encoding));
    EditorSearch search(editor, platform);
    const QString replacement = QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y");
    // Replace changes only a selection that matches, so the first "a" is selected beforehand;
    // without this the call would only find.
    editor.SetSelection(0, 1);
    search.Replace({QStringLiteral("a"), true, true}, replacement);
    EXPECT_EQ(editor.Text(), "xy b a");
    // The remaining "a" is replaced through the other path, which must drop the NUL as well.
    search.ReplaceAll({QStringLiteral("a"), true, true}, replacement);
    EXPECT_EQ(editor.Text(), "xy b xy");
  }
}

TEST_F(Replace, ReplaceAllIsOneUndoStepAndSaysHowMany) {
  struct Case {
    const char* what;
    std::string text;
    // Given in UTF-8, while the document text is in Windows-1252: the bytes C3 A9 are é, which
    // with case off matches both C9 and E9.
    const char* needle;
    bool matchCase;
    std::string result;
    QString message;
  } cases[] = {
      {"case off", "abc ABC abc", "abc", false, "x x x", "Replaced 3 occurrences"},
      {"case on", "abc ABC abc", "abc", true, "x ABC x", "Replaced 2 occurrences"},
      {"one", "<b>abc</b>", "ABC", false, "<b>x</b>", "Replaced 1 occurrence"},
      {"accented, case off", "\xC9t\xE9", "\xC3\xA9", false, "xtx",
       "Replaced 2 occurrences"},
      {"none", "abc ABC abc", "abd", false, "abc ABC abc", "Cannot find \"abd\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.AssignText(c.text);
    // In the "abc ABC abc" rows this puts the caret inside the first match, which must be replaced
    // and counted all the same.
    editor.SetCaret(2);
    platform.messages.clear();
    Open();
    Child<QLineEdit>("Edit1")->setText(QString::fromUtf8(c.needle));
    Child<QLineEdit>("Edit2")->setText(QStringLiteral("x"));
    Child<QCheckBox>("CheckBox1")->setChecked(c.matchCase);
    Click("Button3");
    EXPECT_EQ(editor.Text(), c.result);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(platform.messages[0].caption, "Tagwright");
    // Only the row without a match leaves the text as it was, and there the buffer must not be
    // marked as modified.
    EXPECT_EQ(editor.ModifiedFlag(), c.result != c.text);
    editor.UndoLast();
    EXPECT_EQ(editor.Text(), c.text);  // the whole replacement goes back at once
    form.hide();
  }
}

TEST(EditorSearchCapacity, aReplaceAllPastTheCapacityChangesNothingAndSaysSo) {
  test::FakePlatform platform;
  // The second argument is the capacity. The text takes 5 of 7; doubling its four letters would
  // need 9, so the replacement must be refused before any part of it is applied.
  EditBuffer editor("aa aa", 7);
  editor.SetSelection(0, 2);
  EditorSearch search(editor, platform);
  EXPECT_THROW(search.ReplaceAll({QStringLiteral("a"), false, true}, QStringLiteral("bb")), CommandError);
  EXPECT_EQ(editor.Text(), "aa aa");
  EXPECT_EQ(editor.SelectionStart(), 0);
  EXPECT_EQ(editor.SelectionEnd(), 2);
  EXPECT_FALSE(editor.ModifiedFlag());
  EXPECT_TRUE(platform.messages.empty());  // the error box is the command wrapper's

  // Exactly the capacity fits.
  search.ReplaceAll({QStringLiteral("aa"), false, true}, QStringLiteral("bbb"));
  // Two replacements of three letters and the space come to 7, which shows that the limit itself
  // is allowed.
  EXPECT_EQ(editor.Text(), "bbb bbb");
}

}  // namespace
}  // namespace tw
