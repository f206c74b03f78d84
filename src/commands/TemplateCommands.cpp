// TemplateCommands: the template texts and the five commands that use them.
#include "commands/TemplateCommands.h"

#include <QFile>

#include "document/DocumentCommands.h"
#include "editor/CommandError.h"
#include "editor/Transfer.h"

namespace tw {

namespace {

const TemplateFile kFiles[] = {
    {5, QStringLiteral(":/templates/ScrollingBanner.js")},
    {6, QStringLiteral(":/templates/ScrollingBannerOnLoad.txt")},
    {7, QStringLiteral(":/templates/BrowserDetect.js")},
    {9, QStringLiteral(":/templates/ScrollingMessage.js")},
    {10, QStringLiteral(":/templates/ScrollingMessageOnLoad.txt")},
    {12, QStringLiteral(":/templates/DateAndTime.js")},
    {13, QStringLiteral(":/templates/AnnualReport.htm")},
};

}  // namespace

std::span<const TemplateFile> TemplateFiles() { return kFiles; }

std::vector<std::string> TemplateLines(const std::string& fileText) {
  std::vector<std::string> lines;
  std::string::size_type from = 0;
  while (from < fileText.size()) {
    auto end = fileText.find('\n', from);
    if (end == std::string::npos) end = fileText.size();
    std::string line = fileText.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

std::string ReadTemplateFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw CommandError("Cannot open file " + path.toStdString());
  const QByteArray bytes = f.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void FillTemplateMemos(const std::function<EditBuffer&(int)>& memo) {
  for (const TemplateFile& t : kFiles) {
    EditBuffer& m = memo(t.memo);
    m.ClearText();
    for (const std::string& line : TemplateLines(ReadTemplateFile(t.path))) m.AppendLine(line);
  }
}

std::vector<std::string> TickerFormLines() {
  return {"<form name=\"form2\">", "<input type=\"text\" name=\"ticker\" size=\"75\">", "</form>"};
}

TemplateCommands::TemplateCommands(EditBuffer& editor, std::function<EditBuffer&(int)> memo,
                                   Clipboard& clipboard, DocumentCommands& document, Hooks hooks)
    : editor_(editor), memo_(std::move(memo)), clipboard_(clipboard), document_(document),
      hooks_(std::move(hooks)) {}

void TemplateCommands::DateandTime1Click() { TemplateTransfer(memo_(12), editor_, clipboard_); }

void TemplateCommands::BrowserDetect1Click() {
  StageTemplate(memo_(7), memo_(3), clipboard_);
  hooks_.showForm9();
}

void TemplateCommands::ScrollingBanner1Click() {
  StageTemplate(memo_(5), memo_(3), clipboard_);
  StageTemplate(memo_(6), memo_(4), clipboard_);
  hooks_.showForm14();
}

void TemplateCommands::ScrollingMessage1Click() {
  ScratchTransfer({editor_, memo_(2), clipboard_}, TickerFormLines());
  StageTemplate(memo_(9), memo_(3), clipboard_);
  StageTemplate(memo_(10), memo_(4), clipboard_);
  hooks_.showForm14();
}

void TemplateCommands::AnnualReport1Click() {
  EditBuffer& editor = editor_;
  if (editor.ModifiedFlag() && document_.SaveChangesPrompt() == PromptOutcome::Cancelled) return;
  hooks_.disableSave();
  editor.SetModifiedFlag(false);
  editor.ClearText();
  // The paste marks the new page as changed again: it is not saved anywhere.
  TemplateTransfer(memo_(13), editor, clipboard_);
}

}  // namespace tw
