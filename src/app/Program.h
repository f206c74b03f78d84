// Program: the desktop binding and the fourteen windows, created once in
// their fixed order and kept until the program ends, and the one table that
// binds every menu item to its command.
#pragma once

#include <memory>
#include <vector>

#include "app/CommandTable.h"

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
class EditorSearch;
class FindDialog;
class ReplaceDialog;
class DocumentRecovery;

// Every window of the program, in the order start-up creates them; the
// comments give their object names.
struct ProgramWindows {
  MainWindow* mainWindow = nullptr;                // Form1
  TableDataDialog* tableData = nullptr;            // Form2
  ColourSelectionDialog* colourSelection = nullptr;  // Form5
  BodyPropertiesDialog* bodyProperties = nullptr;  // Form7
  FrameBuilderDialog* frameBuilder = nullptr;      // Form8
  FormPropertiesDialog* formElements = nullptr;    // Form10
  AdvancedImageDialog* advancedImage = nullptr;    // Form11
  RuleOptionsDialog* ruleOptions = nullptr;        // Form13
  ColumnWidthDialog* columnWidth = nullptr;        // Form3
  AboutBox* about = nullptr;                       // form16
  SymbolPalette* symbols = nullptr;                // Form4
  HeadTextPrompt* headPrompt = nullptr;            // Form9
  BodyTextPrompt* bodyPrompt = nullptr;            // Form14
  StyleBlockPrompt* stylePrompt = nullptr;         // Form15
  // Made after the fourteen, over the main window; not among them.
  FindDialog* find = nullptr;                      // FindDialog
  ReplaceDialog* replace = nullptr;                // ReplaceDialog

  // The fourteen windows, in the same order, as a list.
  std::vector<QWidget*> InCreationOrder() const;
};

class Program {
 public:
  // Uses the real desktop.
  Program();
  // Uses the given desktop (tests pass a scripted one).
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; the caller then runs the event loop, whose first
  // turns offer the text a program that did not end normally left behind.
  void Start();
  // Opens the file named at start as File > Open loads it, once the event
  // loop runs, through the error box; a failure leaves the new document.
  // Called before Start(), so that text recovered afterwards is not lost
  // to the file.
  void OpenAtStart(const QString& fileName);

  const ProgramWindows& Windows() const { return windows_; }
  MainWindow& Main() const { return *windows_.mainWindow; }

  // Every menu item's command, in menu order. Start-up binds this table and
  // stops when it disagrees with the menu map.
  std::vector<CommandBinding> CommandTable();

 private:
  void CreateWindows();
  void BindCommands();
  template <typename T>
  T* Own(T* dialog);
  // Apart from the table: the dialog's header and the image command's both
  // declare a kImageFilter of their own.
  void ShowAdvancedImage();
  // Edit > Find Next and Shift+F3: the last search again, or the Find
  // window when nothing was searched yet.
  void FindAgain(bool backwards);

  std::unique_ptr<Platform> ownPlatform_;
  Platform& platform_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::vector<std::unique_ptr<QWidget>> dialogs_;  // newest last; they go first, newest first
  ProgramWindows windows_;
  std::unique_ptr<TemplateCommands> templates_;
  std::unique_ptr<EditorSearch> search_;  // the last search, shared by Find, Replace and Find Next
  std::unique_ptr<DocumentRecovery> recovery_;  // refers to the main window: goes before it
};

}  // namespace tw
