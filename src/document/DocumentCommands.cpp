// DocumentCommands: Open, Save, Save as, the save-changes prompt and New.
#include "document/DocumentCommands.h"

#include <QFileInfo>
#include <utility>

#include "platform/FileNames.h"
#include "editor/CommandError.h"

namespace tw {

namespace {

const QString kOpenFilter = QStringLiteral("html files|*.htm|text files|*.txt|all files|*.*");
const QString kSaveFilter = QStringLiteral("HTML Files|*.htm|Text Files|*.txt|All Files|*.*");
const QString kNewFileCaption = QStringLiteral("new file");

MessageSpec SaveChangesBox() {
  return MessageSpec{QStringLiteral("Save Changes to file?"), QStringLiteral("Information"),
                     MsgIcon::Information, {MsgButton::Yes, MsgButton::No, MsgButton::Cancel},
                     MsgButton::Yes, MsgButton::Cancel};
}

MessageSpec CutAtNulBox() {
  return MessageSpec{
      QStringLiteral("The file holds a NUL character; only the text before it was loaded."),
      QStringLiteral("Information"), MsgIcon::Information, {MsgButton::Ok}, MsgButton::Ok,
      MsgButton::Ok};
}

// Questions before a file is replaced: No, the safe answer, is what Enter gives.
MessageSpec OverwriteQuestion(const QString& text) {
  return MessageSpec{text, QStringLiteral("Confirm"), MsgIcon::Question, {MsgButton::Yes, MsgButton::No},
                     MsgButton::No, MsgButton::No};
}

MessageSpec ChangedOnDiskBox(const QString& name) {
  return OverwriteQuestion(QStringLiteral("%1 was changed by another program. Overwrite it?").arg(ShownFileName(name)));
}

MessageSpec CutFileSaveBox(const QString& name) {
  return OverwriteQuestion(QStringLiteral("%1 was cut at a NUL byte when it was opened. Saving replaces "
                                          "the whole file with the text shown. Save anyway?")
                               .arg(ShownFileName(name)));
}

// Whether the file on disk holds more than a document read from it could.
bool FileIsCutWhenRead(const QString& name) {
  try {
    return LoadDocumentFile(name).cutAtNul;
  } catch (const CommandError&) {
    return false;
  }
}

}  // namespace

DocumentCommands::DocumentCommands(EditBuffer& editor, Platform& platform, FileWriter& writer,
                                   CaptionHook setStatusCaption, EnableHook setSaveEnabled)
    : editor_(editor),
      platform_(platform),
      writer_(writer),
      setStatusCaption_(std::move(setStatusCaption)),
      setSaveEnabled_(std::move(setSaveEnabled)),
      openDialog_(platform, QStringLiteral("htm")),
      imageDialog_(platform) {}

DocumentCommands::DocumentCommands(EditBuffer& editor, Platform& platform,
                                   CaptionHook setStatusCaption, EnableHook setSaveEnabled)
    : editor_(editor),
      platform_(platform),
      ownWriter_(std::make_unique<SaveFileWriter>()),
      writer_(*ownWriter_),
      setStatusCaption_(std::move(setStatusCaption)),
      setSaveEnabled_(std::move(setSaveEnabled)),
      openDialog_(platform, QStringLiteral("htm")),
      imageDialog_(platform) {}

DocumentCommands::~DocumentCommands() = default;

// Each dialog remembers its choice, loaded or not.
std::optional<QString> DocumentCommands::RunOpenDialog(const QString& filter) {
  auto name = openDialog_.Run(filter);
  if (name && remember_.dialogChose) remember_.dialogChose(*name);
  return name;
}

std::optional<QString> DocumentCommands::RunImageOpenDialog(const QString& filter) {
  return imageDialog_.Run(filter);
}

std::optional<QString> DocumentCommands::RunSaveDialog() {
  FileDialogSpec request;
  request.filter = kSaveFilter;
  request.initialName = OpenDialogName();
  request.confirmOverwrite = true;
  auto name = platform_.SaveFileName(request);
  if (name && remember_.dialogChose) remember_.dialogChose(*name);
  return name;
}

PromptOutcome DocumentCommands::SaveChangesPrompt() {
  switch (platform_.ShowMessage(SaveChangesBox())) {
    case MsgButton::Yes: {
      auto name = RunSaveDialog();
      if (!name) return PromptOutcome::NotSaved;
      // Declining to overwrite keeps the text where it is, so it can still
      // be saved elsewhere: the command that asked goes no further.
      if (!MayOverwrite(*name)) return PromptOutcome::Cancelled;
      WriteTo(*name);
      currentFileName_ = *name;
      if (remember_.fileUsed) remember_.fileUsed(*name);
      return PromptOutcome::Saved;
    }
    case MsgButton::No:
      return PromptOutcome::Declined;
    default:
      return PromptOutcome::Cancelled;
  }
}

// After a successful Open, Save or Save as: the editor's text is that file.
void DocumentCommands::SetCurrentFile(const QString& name) {
  currentFileName_ = name;
  SetHasFile(true);
  editor_.SetModifiedFlag(false);
  setStatusCaption_(FileNamePart(name));
  if (remember_.fileUsed) remember_.fileUsed(name);
}

void DocumentCommands::Open() {
  if (editor_.ModifiedFlag()) {
    auto outcome = SaveChangesPrompt();
    if (outcome == PromptOutcome::Cancelled || outcome == PromptOutcome::NotSaved) return;
  }
  auto name = RunOpenDialog(kOpenFilter);
  if (!name) return;
  OpenDocumentFile(*name);
}

void DocumentCommands::OpenDocumentFile(const QString& name) {
  // Read and check everything first: a failed Open leaves the editor as it was.
  LoadedDocument doc = LoadDocumentFile(name);
  editor_.TakeText(std::move(doc.text), SupportedEncoding(doc.detected).value_or(TextEncoding::Windows1252));
  currentIdentity_ = TakeFileIdentity(name);
  currentFileCut_ = doc.cutAtNul;
  SetCurrentFile(name);
  TextReplaced();
  lineEnds_ = doc.lineEnds;
  if (doc.cutAtNul) platform_.ShowMessage(CutAtNulBox());
}

void DocumentCommands::SetHasFile(bool on) {
  hasFile_ = on;
  setSaveEnabled_(on);
}

bool DocumentCommands::RestoreUnsavedText(const std::string& text, const QString& fileName,
                                          TextEncoding encoding, const std::optional<FileIdentity>& identity,
                                          LineEndStyle lineEnds) {
  if (!editor_.AssignText(text, encoding)) return false;
  editor_.SetModifiedFlag(true);
  lineEnds_ = lineEnds;
  currentFileName_ = fileName;
  if (!fileName.isEmpty()) SetOpenDialogName(fileName);
  // The file as the text last saw it; else as it is now.
  currentIdentity_ = fileName.isEmpty() ? std::nullopt : identity ? identity : TakeFileIdentity(fileName);
  currentFileCut_ = !fileName.isEmpty() && FileIsCutWhenRead(fileName);
  SetHasFile(!fileName.isEmpty());
  setStatusCaption_(fileName.isEmpty() ? kNewFileCaption : FileNamePart(fileName));
  return true;
}

void DocumentCommands::SetRecoveryHooks(std::function<void()> saved, std::function<void()> replaced) {
  savedHook_ = std::move(saved);
  replacedHook_ = std::move(replaced);
}

void DocumentCommands::TextReplaced() {
  lineEnds_ = LineEndStyle::CrLf;  // a new page; Open sets the file's own afterwards
  if (replacedHook_) replacedHook_();
}

void DocumentCommands::SetLineEnds(LineEndStyle style) {
  if (style == lineEnds_) return;
  lineEnds_ = style;
  editor_.SetModifiedFlag(true);  // the file no longer holds what Save would write
}

bool DocumentCommands::IsCurrentFile(const QString& name) const {
  if (currentFileName_.isEmpty()) return false;
  if (QFileInfo(name).absoluteFilePath() == QFileInfo(currentFileName_).absoluteFilePath()) return true;
  // Another name for the same file: a link to it, or a link it is reached by.
  const auto there = TakeFileIdentity(name);
  return there && currentIdentity_ && there->device == currentIdentity_->device &&
         there->inode == currentIdentity_->inode;
}

bool DocumentCommands::MayOverwrite(const QString& name) {
  // A file the user may not write is refused by the write itself; asking
  // first would be a question with no way forward.
  if (!IsCurrentFile(name) || IsReadOnlyForUser(name)) return true;
  if (currentIdentity_) {
    switch (ChangedOnDisk(name, *currentIdentity_)) {
      case DiskChange::Deleted:
        return true;  // nothing of anyone's is lost by writing it again
      case DiskChange::ChangedOrReplaced:
        // Named as the file Yes writes, which is a link's target.
        return platform_.ShowMessage(ChangedOnDiskBox(SaveTarget(name))) == MsgButton::Yes;
      case DiskChange::Unchanged:
        break;
    }
  }
  return !currentFileCut_ || platform_.ShowMessage(CutFileSaveBox(name)) == MsgButton::Yes;
}

void DocumentCommands::WriteTo(const QString& name) {
  if (lineEnds_ == LineEndStyle::CrLf)
    SaveDocumentFile(writer_, name, editor_.Text());
  else
    SaveDocumentFile(writer_, name, TextWithLineEnds(editor_.Text(), lineEnds_));
  currentIdentity_ = TakeFileIdentity(name);
  currentFileCut_ = false;
}

bool DocumentCommands::Save() {
  if (!MayOverwrite(currentFileName_)) return false;
  WriteTo(currentFileName_);
  SetCurrentFile(currentFileName_);
  if (savedHook_) savedHook_();
  return true;
}

bool DocumentCommands::SaveAs() {
  auto name = RunSaveDialog();
  if (!name) return false;
  if (!MayOverwrite(*name)) return false;
  WriteTo(*name);
  SetCurrentFile(*name);
  if (savedHook_) savedHook_();
  return true;
}

void DocumentCommands::StartNewPage(const std::function<void()>& showDialog) {
  if (editor_.ModifiedFlag() && SaveChangesPrompt() == PromptOutcome::Cancelled) return;
  showDialog();
  SetHasFile(false);
  editor_.SetModifiedFlag(false);
  setStatusCaption_(kNewFileCaption);
  TextReplaced();
}

void DocumentCommands::LeaveFile() {
  TextReplaced();
  SetHasFile(false);
  editor_.SetModifiedFlag(false);
}

}  // namespace tw
