// Dialog fields insert any character: UTF-8 in a UTF-8 document, a numeric
// character reference where Windows-1252 cannot hold it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/RuleOptions.h"
#include "support/DialogFixture.h"

namespace tw {
namespace {

class Utf8Fields : public test::DialogFixture<RuleOptionsDialog> {
 protected:
  Utf8Fields() : DialogFixture("", 0) {}
};

TEST_F(Utf8Fields, AFieldIsReadInTheDocumentsEncoding) {
  struct Case {
    TextEncoding encoding;
    std::string align;
  };
  const Case cases[] = {{TextEncoding::Utf8, "\xC5\x9F\xC3\xA9"}, {TextEncoding::Windows1252, "&#351;\xE9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    ASSERT_TRUE(editor.AssignText("", c.encoding));
    Open();
    Child<QComboBox>("ComboBox1")->setEditText(QString::fromUtf8("şé"));
    QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(editor.Text(), "<hr size=\"1\" width=\"100%\" align=\"" + c.align + "\">\r\n");
    EXPECT_EQ(editor.Encoding(), c.encoding);
  }
}

}  // namespace
}  // namespace tw
