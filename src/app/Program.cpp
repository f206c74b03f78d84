// Program: start-up order and the menu items that show dialogs.
#include "app/Program.h"

#include <QApplication>

#include "app/TForm1.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AdvancedImage.h"
#include "dialogs/BodyProperties.h"
#include "dialogs/ColourDialog.h"
#include "dialogs/FormProperties.h"
#include "dialogs/FrameBuilder.h"
#include "dialogs/PositionPrompts.h"
#include "dialogs/RuleOptions.h"
#include "dialogs/SymbolPalette.h"
#include "dialogs/TableDialog.h"
#include "document/DocumentCommands.h"
#include "ui/QtPlatform.h"

namespace tw {

Program::Program() : ownPlatform_(std::make_unique<QtPlatform>()), platform_(*ownPlatform_) {
  CreateWindows();
  static_cast<QtPlatform&>(platform_).SetDialogParent(Form1);
}

Program::Program(Platform& platform) : platform_(platform) { CreateWindows(); }

Program::~Program() {
  // The dialogs refer to the main window's memos: they go first, newest first.
  while (!dialogs_.empty()) dialogs_.pop_back();
}

template <typename T>
T* Program::Own(T* dialog) {
  dialogs_.emplace_back(dialog);
  windows_.push_back(dialog);
  return dialog;
}

void Program::CreateWindows() {
  // Dialogs are windows of their own, so the main window can come to the
  // front over one that stays open; those that must stay on top say so.
  mainWindow_ = std::make_unique<TForm1>(platform_);
  Form1 = mainWindow_.get();
  windows_.push_back(Form1);
  const AppContext ctx = Form1->Context();
  Form2 = Own(new TForm2(ctx, nullptr));
  Form5 = Own(new TForm5(ctx, nullptr));
  Form7 = Own(new TForm7(ctx, nullptr));
  Form8 = Own(new TForm8(ctx, nullptr));
  Form10 = Own(new TForm10(ctx, nullptr));
  Form11 = Own(new TForm11(ctx, nullptr));
  Form13 = Own(new TForm13(ctx, nullptr));
  Form3 = Own(new TForm3(ctx, *Form2, nullptr));
  Form2->SetColumnWidthDialog(Form3);
  form16 = Own(new Tform16(ctx, nullptr));
  Form4 = Own(new TForm4(ctx, nullptr));
  Form9 = Own(new TForm9(ctx, nullptr));
  Form14 = Own(new TForm14(ctx, nullptr));
  Form15 = Own(new TForm15(ctx, nullptr));
  ConnectMenus();
}

void Program::ConnectMenus() {
  TForm1& f = *Form1;
  f.Connect(QStringLiteral("Table2"), [this] { Table2Click(); });
  f.Connect(QStringLiteral("Custom1"), [this] { Form13->ShowModeless(); });
  f.Connect(QStringLiteral("Colour1"), [this] { Colour1Click(); });
  f.Connect(QStringLiteral("Standard1"), [this] { Standard1Click(); });
  f.Connect(QStringLiteral("FrameBuilder1"), [this] { FrameBuilder1Click(); });
  f.Connect(QStringLiteral("Brindlecote1"), [this] { Brindlecote1Click(); });
}

void Program::Table2Click() { Form2->ShowModeless(); }

void Program::Colour1Click() { Form5->ShowModeless(); }

void Program::Standard1Click() {
  Form1->Document().StartNewPage([this] { Form7->ShowModeless(); });
}

void Program::FrameBuilder1Click() {
  Form1->Document().StartNewPage([this] { Form8->ShowModeless(); });
}

void Program::Brindlecote1Click() { form16->ShowModeless(); }

void Program::Start() { Form1->show(); }

}  // namespace tw
