// Program: the desktop binding and the fourteen windows, created once in
// their fixed order and kept until the program ends.
#pragma once

#include <memory>
#include <vector>

class QString;
class QWidget;

namespace tw {

class Platform;
class MainWindow;
class TableDataDialog;
class ColumnWidthDialog;
class SymbolPalette;
class ColourSelectionDialog;
class BodyPropertiesDialog;
class FrameBuilderDialog;
class HeadTextPrompt;
class FormPropertiesDialog;
class AdvancedImageDialog;
class RuleOptionsDialog;
class BodyTextPrompt;
class StyleBlockPrompt;
class AboutBox;
class TemplateCommands;

class Program {
 public:
  // Uses the real desktop.
  Program();
  // Uses the given desktop (tests pass a scripted one).
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; the caller then runs the event loop.
  void Start();
  // Opens the file named at start as File > Open loads it, once the event
  // loop runs, through the error box; a failure leaves the new document.
  void OpenAtStart(const QString& fileName);

  // Main-window commands that show the dialogs this object owns.
  void Table2Click();
  void Colour1Click();
  void Standard1Click();
  void FrameBuilder1Click();
  void Brindlecote1Click();

  // Every window in the order start-up created it.
  const std::vector<QWidget*>& Windows() const { return windows_; }

  // The instances, under their names.
  MainWindow* Form1 = nullptr;
  TableDataDialog* Form2 = nullptr;
  ColourSelectionDialog* Form5 = nullptr;
  BodyPropertiesDialog* Form7 = nullptr;
  FrameBuilderDialog* Form8 = nullptr;
  FormPropertiesDialog* Form10 = nullptr;
  AdvancedImageDialog* Form11 = nullptr;
  RuleOptionsDialog* Form13 = nullptr;
  ColumnWidthDialog* Form3 = nullptr;
  AboutBox* form16 = nullptr;
  SymbolPalette* Form4 = nullptr;
  HeadTextPrompt* Form9 = nullptr;
  BodyTextPrompt* Form14 = nullptr;
  StyleBlockPrompt* Form15 = nullptr;

 private:
  void CreateWindows();
  void ConnectMenus();
  void ConnectTemplateCommands();
  template <typename T>
  T* Own(T* dialog);

  std::unique_ptr<Platform> ownPlatform_;
  Platform& platform_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::vector<std::unique_ptr<QWidget>> dialogs_;
  std::vector<QWidget*> windows_;
  std::unique_ptr<TemplateCommands> templates_;
};

}  // namespace tw
