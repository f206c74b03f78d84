// Program: start-up order and the menu items that show dialogs.
#include "app/Program.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "app/MainWindow.h"
#include "commands/TemplateCommands.h"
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
  mainWindow_ = std::make_unique<MainWindow>(platform_);
  Form1 = mainWindow_.get();
  windows_.push_back(Form1);
  const AppContext ctx = Form1->Context();
  Form2 = Own(new TableDataDialog(ctx, nullptr));
  Form5 = Own(new ColourSelectionDialog(ctx, nullptr));
  Form7 = Own(new BodyPropertiesDialog(ctx, nullptr));
  Form8 = Own(new FrameBuilderDialog(ctx, nullptr));
  Form10 = Own(new FormPropertiesDialog(ctx, nullptr));
  Form11 = Own(new AdvancedImageDialog(ctx, nullptr));
  Form13 = Own(new RuleOptionsDialog(ctx, nullptr));
  Form3 = Own(new ColumnWidthDialog(ctx, *Form2, nullptr));
  Form2->SetColumnWidthDialog(Form3);
  form16 = Own(new AboutBox(ctx, nullptr));
  Form4 = Own(new SymbolPalette(ctx, nullptr));
  Form9 = Own(new HeadTextPrompt(ctx, Form1->Memo(3)));
  Form14 = Own(new BodyTextPrompt(ctx, Form1->Memo(4), *Form9));
  Form15 = Own(new StyleBlockPrompt(ctx, nullptr));
  ConnectMenus();
}

void Program::ConnectMenus() {
  MainWindow& f = *Form1;
  f.Connect(QStringLiteral("Table2"), [this] { Table2Click(); });
  f.Connect(QStringLiteral("Custom1"), [this] { Form13->ShowModeless(); });
  f.Connect(QStringLiteral("Colour1"), [this] { Colour1Click(); });
  f.Connect(QStringLiteral("Standard1"), [this] { Standard1Click(); });
  f.Connect(QStringLiteral("FrameBuilder1"), [this] { FrameBuilder1Click(); });
  f.Connect(QStringLiteral("Brindlecote1"), [this] { Brindlecote1Click(); });
  // Forms, Image Advanced and Symbol.
  f.Connect(QStringLiteral("Form1"), [this] { Form10->ShowFormPanel(); });
  f.Connect(QStringLiteral("Input1"), [this] { Form10->ShowTextInputPanel(); });
  f.Connect(QStringLiteral("Textarea1"), [this] { Form10->ShowTextAreaPanel(); });
  f.Connect(QStringLiteral("Radiobutton9"), [this] { Form10->ShowRadioButtonPanel(); });
  f.Connect(QStringLiteral("Checkbox1"), [this] { Form10->ShowCheckBoxPanel(); });
  f.Connect(QStringLiteral("Combobox1"), [this] { Form10->ShowSelectListPanel(); });
  f.Connect(QStringLiteral("ImageAdvanced1"), [this] { Form11->ShowModeless(); });
  f.Connect(QStringLiteral("Symbol1"), [this] { Form4->ShowModeless(); });
  ConnectTemplateCommands();
}

// The script snippets, the page template and In-line Body, which place
// their texts through the position prompts.
void Program::ConnectTemplateCommands() {
  MainWindow& f = *Form1;
  templates_ = std::make_unique<TemplateCommands>(
      f.Memo1(), [&f](int n) -> EditBuffer& { return f.Memo(n); }, platform_.SystemClipboard(),
      f.Document(),
      TemplateCommands::Hooks{[&f] { f.Item(QStringLiteral("Save1"))->setEnabled(false); },
                              [this] { Form9->ShowPrompt(); }, [this] { Form14->ShowPrompt(); }});
  TemplateCommands& t = *templates_;
  f.Connect(QStringLiteral("DateandTime1"), [&t] { t.DateandTime1Click(); });
  f.Connect(QStringLiteral("BrowserDetect1"), [&t] { t.BrowserDetect1Click(); });
  f.Connect(QStringLiteral("ScrollingMessage1"), [&t] { t.ScrollingMessage1Click(); });
  f.Connect(QStringLiteral("ScrollingBanner1"), [&t] { t.ScrollingBanner1Click(); });
  f.Connect(QStringLiteral("AnnualReport1"), [&t] { t.AnnualReport1Click(); });
  f.Connect(QStringLiteral("body1"), [this] { Form15->ShowPrompt(); });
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

void Program::OpenAtStart(const QString& fileName) {
  // A full name, as the open dialog gives: Save and the status line use it.
  const QString name = QFileInfo(fileName).absoluteFilePath();
  QTimer::singleShot(0, Form1, [this, name] {
    // As after the open dialog: the name is remembered even if loading fails.
    Form1->Document().SetOpenDialogName(name);
    Form1->RunCommand([this, &name] { Form1->Document().OpenDocumentFile(name); });
  });
}

}  // namespace tw
