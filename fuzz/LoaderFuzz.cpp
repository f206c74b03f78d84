// LoaderFuzz: any bytes as a document file; checks what Open makes of them and
// that Save writes back exactly what was loaded.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/DocumentFile.h"
#include "editor/CommandError.h"
#include "editor/EditBuffer.h"

namespace {

[[noreturn]] void Fail(const char* what, std::size_t inputSize) {
  std::fprintf(stderr, "invariant broken: %s (file of %zu bytes)\n", what, inputSize);
  std::abort();
}

#define CHECK(cond, n)           \
  do {                           \
    if (!(cond)) Fail(#cond, n); \
  } while (0)

// One folder for the whole run; tmpfs when there is one, since every input
// is written and read back.
const QString& Folder() {
  static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/tw-loader-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/tw-loader-fuzz-XXXXXX"));
  static const QString path = dir.path();
  return path;
}

void WriteRaw(const QString& path, std::string_view bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    std::fprintf(stderr, "cannot write the fuzz file %s\n", qPrintable(path));
    std::abort();
  }
}

std::string ReadRaw(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  QByteArray all = f.readAll();
  return std::string(all.constData(), static_cast<std::size_t>(all.size()));
}

// What the loaded text must be, said the slow way: the bytes before the first
// NUL with every kind of line end made LF, equal the loaded text with its
// CR LF pairs made LF.
std::string LinesAsLf(std::string_view s, bool crlfOnly) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      out += '\n';
      ++i;
    } else if (!crlfOnly && s[i] == '\r') {
      out += '\n';
    } else {
      out += s[i];
    }
  }
  return out;
}

// Loads one file of these bytes and checks everything that follows from them.
void CheckOneFile(std::string_view raw) {
  const std::size_t n = raw.size();
  const QString src = Folder() + QStringLiteral("/in.htm");
  WriteRaw(src, raw);

  const std::size_t nul = raw.find('\0');
  const std::string_view kept = raw.substr(0, nul);
  // Its text with every line end as CR LF: what must fit the editor.
  std::size_t expanded = kept.size();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == '\r' && (i + 1 >= kept.size() || kept[i + 1] != '\n')) ++expanded;
    if (kept[i] == '\n' && (i == 0 || kept[i - 1] != '\r')) ++expanded;
  }
  const bool fits = expanded <= static_cast<std::size_t>(tw::kEditCapacity);
  tw::LoadedDocument doc;
  try {
    doc = tw::LoadDocumentFile(src);
  } catch (const tw::CommandError& e) {
    if (!fits) {
      CHECK(e.what() == QStringLiteral("Cannot open %1: text greater than 16 MB").arg(src).toStdString(), n);
    } else {
      // Only text the editor cannot hold is refused, and it says which.
      const tw::DetectedEncoding detected = tw::DetectEncoding(raw);
      CHECK(!tw::SupportedEncoding(detected), n);
      CHECK(std::string_view(e.what()).ends_with(": " + std::string(tw::EncodingName(detected)) +
                                                 " text is not supported"),
            n);
    }
    return;
  }
  CHECK(fits, n);

  const std::string& t = doc.text;
  CHECK(t.size() == expanded, n);
  CHECK(doc.cutAtNul == (nul != std::string_view::npos), n);
  CHECK(t.find('\0') == std::string::npos, n);
  CHECK(t.size() <= 2 * kept.size(), n);
  CHECK(static_cast<tw::Pos>(t.size()) <= tw::kEditCapacity, n);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') CHECK(i + 1 < t.size() && t[i + 1] == '\n', n);
    if (t[i] == '\n') CHECK(i > 0 && t[i - 1] == '\r', n);
  }
  CHECK(LinesAsLf(t, true) == LinesAsLf(kept, false), n);

  // The editor takes all of it, in the encoding the file opens in; a UTF-8
  // document is valid UTF-8.
  CHECK(tw::SupportedEncoding(doc.detected).has_value(), n);
  tw::EditBuffer editor;
  CHECK(editor.AssignText(t, *tw::SupportedEncoding(doc.detected)), n);
  CHECK(editor.Text() == t, n);
  CHECK(editor.Encoding() == tw::TextEncoding::Windows1252 || tw::IsValidUtf8(t), n);

  // Save writes exactly the loaded bytes, and opening that file again gives
  // the same text: a loaded document survives any number of round trips.
  const QString dst = Folder() + QStringLiteral("/out.htm");
  tw::SaveFileWriter writer;
  tw::SaveDocumentFile(writer, dst, editor.Text());
  CHECK(ReadRaw(dst) == t, n);
  tw::LoadedDocument again = tw::LoadDocumentFile(dst);
  CHECK(again.text == t && !again.cutAtNul, n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  CheckOneFile(raw);
  // Now and then the same content stretched to the limit and one past it, so
  // the size check and the largest expansions are tried without the fuzzer
  // having to grow inputs that far.
  if (size > 1 && data[0] % 8 == 0) {
    const std::size_t target = static_cast<std::size_t>(tw::kEditCapacity) + (data[0] & 8 ? 1 : 0);
    std::string big;
    big.reserve(target);
    while (big.size() < target) big.append(raw.substr(1, target - big.size()));
    CheckOneFile(big);
  }
  return 0;
}
