// Program: start-up order and the menu items that show dialogs.
#include "app/Program.h"

#include <QApplication>

#include "app/TForm1.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BodyProperties.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/FrameBuilder.h"
#include "dialogs/Shells.h"
#include "dialogs/TableDialog.h"
#include "document/DocumentCommands.h"
#include "ui/QtPlatform.h"

namespace tw {

Program::Program() : ownPlatform_(std::make_unique<QtPlatform>()), platform_(*ownPlatform_) {
  CreateWindows();
  static_cast<QtPlatform&>(platform_).SetDialogParent(Form1);
}

Program::Program(Platform& platform) : platform_(platform) { CreateWindows(); }

Program::~Program() = default;

void Program::CreateWindows() {
  // Every dialog is a child of the main window, so it stays over it and
  // lives exactly as long.
  mainWindow_ = std::make_unique<TForm1>(platform_);
  Form1 = mainWindow_.get();
  const AppContext ctx = Form1->Context();
  Form2 = new TForm2(ctx, Form1);
  Form5 = new TForm5(ctx, Form1);
  Form7 = new TForm7(ctx, Form1);
  Form8 = new TForm8(ctx, Form1);
  Form10 = new TForm10(ctx, Form1);
  Form11 = new TForm11(ctx, Form1);
  Form13 = new TForm13(ctx, Form1);
  Form3 = new TForm3(ctx, *Form2, Form1);
  Form2->SetColumnWidthDialog(Form3);
  form16 = new Tform16(ctx, Form1);
  Form4 = new TForm4(ctx, Form1);
  Form9 = new TForm9(ctx, Form1);
  Form14 = new TForm14(ctx, Form1);
  Form15 = new TForm15(ctx, Form1);
  ConnectMenus();
}

void Program::ConnectMenus() {
  TForm1& f = *Form1;
  f.Connect(QStringLiteral("Table2"), [this] { Form2->ShowModeless(); });
  f.Connect(QStringLiteral("Colour1"), [this] { Form5->ShowModeless(); });
  f.Connect(QStringLiteral("Standard1"), [this] { Form1->Document().StartNewPage([this] { Form7->ShowModeless(); }); });
  f.Connect(QStringLiteral("FrameBuilder1"), [this] { Form1->Document().StartNewPage([this] { Form8->ShowModeless(); }); });
  f.Connect(QStringLiteral("Brindlecote1"), [this] { form16->ShowModeless(); });
}

void Program::Start() { Form1->show(); }

}  // namespace tw
