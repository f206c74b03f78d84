// DocumentRecovery: wiring the recovery file to the document and offering a
// dead program's text at start-up.
#include "app/DocumentRecovery.h"

#include "app/MainWindow.h"
#include "document/DocumentCommands.h"
#include "platform/Platform.h"

namespace tw {
namespace {

MessageSpec RecoverQuestion(const QString& fileName) {
  const QString name = fileName.isEmpty() ? QStringLiteral("new file") : FileNamePart(fileName);
  // Closing the box decides nothing: the text waits for the next start.
  return MessageSpec{QStringLiteral("Recover the unsaved text of %1?").arg(name), QStringLiteral("Tagwright"),
                     MsgIcon::Question, {MsgButton::Yes, MsgButton::No}, MsgButton::Yes, MsgButton::Cancel};
}

MessageSpec DamagedNote(const QString& folder) {
  return MessageSpec{
      QStringLiteral("A recovery file was damaged and could not be used; it was set aside in %1").arg(folder),
      QStringLiteral("Information"), MsgIcon::Warning, {MsgButton::Ok}, MsgButton::Ok, MsgButton::Ok};
}

MessageSpec NotKeptNote(const QString& why) {
  return MessageSpec{QStringLiteral("Unsaved text cannot be kept: %1").arg(why), QStringLiteral("Tagwright"),
                     MsgIcon::Warning, {MsgButton::Ok}, MsgButton::Ok, MsgButton::Ok};
}

// As an Open says when it cut the text; a restore says it for line ends too.
MessageSpec NormalisedNote() {
  return MessageSpec{QStringLiteral("The recovered text held a NUL character or line ends other than CR LF; "
                                    "it was loaded as Open loads a file."),
                     QStringLiteral("Information"), MsgIcon::Information, {MsgButton::Ok}, MsgButton::Ok,
                     MsgButton::Ok};
}

}  // namespace

std::string DocumentEncodingName(MainWindow& main) {
  return std::string(main.Editor().Encoding() == TextEncoding::Utf8 ? kRecoveryUtf8 : kRecoveryWindows1252);
}

TextEncoding RecordedEncoding(std::string_view name) {
  return name == kRecoveryUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

DocumentRecovery::DocumentRecovery(MainWindow& main, Platform& platform, const QString& folder)
    : main_(main),
      platform_(platform),
      store_(folder),
      keeper_(store_, main.Editor(), [this] { return CurrentFields(); }, platform) {
  EditBuffer& editor = main_.Editor();
  // Only a change that leaves something unsaved is kept; loading a file or a
  // new page clears the flag with it.
  editorChanges_ = editor.AddListener([this, &editor](const BufferEvent& e) {
    if (e.textChanged && editor.ModifiedFlag()) keeper_.DocumentChanged();
  });
  main_.Document().SetRecoveryHooks([this] { keeper_.DocumentSaved(); },
                                    [this] {
                                      toldNotKept_ = false;  // another document
                                      keeper_.DocumentReplaced();
                                    });
  keeper_.SetOutcomeHook([this](bool written, const QString& whyNot) { WriteDone(written, whyNot); });
}

void DocumentRecovery::WriteDone(bool written, const QString& whyNot) {
  if (written) {
    toldNotKept_ = false;
    return;
  }
  if (toldNotKept_) return;
  // Set first: the box waits for the user while later writes fail too.
  toldNotKept_ = true;
  platform_.ShowMessage(NotKeptNote(whyNot));
}

DocumentRecovery::~DocumentRecovery() { main_.Document().SetRecoveryHooks({}, {}); }

RecoveryRecord DocumentRecovery::CurrentFields() {
  // After New the old name is still there but the text is a new file's.
  const DocumentCommands& document = main_.Document();
  const bool named = document.HasFile();
  RecoveryRecord fields{{}, DocumentEncodingName(main_), named ? document.CurrentFileName() : QString(),
                        named ? document.CurrentIdentity() : std::nullopt};
  fields.lfLineEnds = document.LineEnds() == LineEndStyle::Lf;
  return fields;
}

RecoveryRecord DocumentRecovery::CurrentRecord() {
  RecoveryRecord record = CurrentFields();
  const EditBuffer& editor = main_.Editor();
  record.text = editor.Content().Copy(0, editor.TextLength());
  return record;
}

void DocumentRecovery::ProgramEnded() {
  if (main_.Editor().ModifiedFlag())
    keeper_.ProgramEndedKeepingText();
  else
    keeper_.ProgramEnded();
}

bool DocumentRecovery::Restore(const RecoveryRecord& record) {
  return main_.Document().RestoreUnsavedText(record.text, record.fileName, RecordedEncoding(record.encoding),
                                             record.identity,
                                             record.lfLineEnds ? LineEndStyle::Lf : LineEndStyle::CrLf);
}

bool DocumentRecovery::OfferLeftText() {
  bool shown = false;
  for (const RecoveryOrphan& orphan : store_.FindOrphans()) {
    RecoveryLoad load = store_.Load(orphan);
    if (load.status == RecoveryLoadStatus::Gone) continue;  // another program took it
    if (load.status == RecoveryLoadStatus::Damaged) {
      store_.SetAside(orphan);
      platform_.ShowMessage(DamagedNote(store_.Folder()));
      shown = true;
      continue;
    }
    switch (platform_.ShowMessage(RecoverQuestion(load.record.fileName))) {
      case MsgButton::Yes: {
        const bool normalised = NormaliseRecoveredText(load.record);
        // Kept as this program's own at once, so the old copy can go without
        // a moment in which the text is nowhere on disk.
        if (Restore(load.record)) {
          if (store_.Save(CurrentRecord())) store_.Delete(orphan);
          if (normalised) platform_.ShowMessage(NormalisedNote());
        }
        break;
      }
      case MsgButton::No:
        store_.Delete(orphan);
        break;
      default:
        break;
    }
    return true;
  }
  return shown;
}

}  // namespace tw
