// TemplateCommands: the script snippets and the page template, kept in
// hidden memos from start-up and copied into the document whole, at once or
// through the position prompts.
#pragma once

#include <QString>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "editor/Clipboard.h"
#include "editor/EditBuffer.h"

namespace tw {

class DocumentCommands;

// Which hidden memo holds which template text, built into the program.
struct TemplateFile {
  int memo;       // Memo5 .. Memo13
  QString path;   // resource path of the text
};
std::span<const TemplateFile> TemplateFiles();

// The lines of a template text as written in its file: LF or CR LF breaks,
// the last line ended by its break.
std::vector<std::string> TemplateLines(const std::string& fileText);

// Reads a built-in template; throws CommandError when the program lacks it.
std::string ReadTemplateFile(const QString& path);

// Fills every template memo line by line, each line followed by CR LF.
void FillTemplateMemos(const std::function<EditBuffer&(int)>& memo);

// The ticker form that Scrolling Message puts at the caret at once.
std::vector<std::string> TickerFormLines();

class TemplateCommands {
 public:
  struct Hooks {
    std::function<void()> disableSave;  // File > Save
    std::function<void()> showForm9;    // the head prompt
    std::function<void()> showForm14;   // the body prompt
  };

  // memo(n) is the main window's hidden Memo<n>; Memo2 is the scratch memo.
  TemplateCommands(EditBuffer& editor, std::function<EditBuffer&(int)> memo, Clipboard& clipboard,
                   DocumentCommands& document, Hooks hooks);

  void DateandTime1Click();
  void BrowserDetect1Click();
  void ScrollingMessage1Click();
  void ScrollingBanner1Click();
  void AnnualReport1Click();

 private:
  EditBuffer& editor_;                    // Memo1
  std::function<EditBuffer&(int)> memo_;  // Memo2 .. Memo13
  Clipboard& clipboard_;
  DocumentCommands& document_;
  Hooks hooks_;
};

}  // namespace tw
