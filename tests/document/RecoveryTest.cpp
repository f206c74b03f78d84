// Recovery files: kept exactly, owner-only, never half-loaded, offered only
// when their program is gone; and a file's identity and write permission.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <new>
#include <random>
#include <set>
#include <system_error>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/FileIdentity.h"
#include "document/RecoveryKeeper.h"
#include "document/RecoveryStore.h"
#include "editor/EditBuffer.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

std::string AllByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  return bytes;
}

std::string ReadRaw(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

void WriteRaw(const QString& path, std::string_view bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

mode_t ModeOf(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 07777;
  return st.st_mode & 07777;
}

void SetModifiedTime(const QString& path, time_t seconds, long nanoseconds) {
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << std::strerror(errno);
}

// Runs `body` in a forked child and returns its exit status; a child that
// hangs is killed and reported as -1, so the suite never waits forever.
int ExitStatusOfChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  for (int i = 0; i < 1000; ++i) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::usleep(10'000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return -1;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  for (auto waited = 0ms; waited < limit; waited += 20ms) {
    if (condition()) return true;
    QTest::qWait(20);
  }
  return condition();
}

// Each test has a state folder of its own, found through XDG_STATE_HOME as
// the program finds it.
// It is set in the constructor, before a derived fixture makes its store.
class Recovery : public ::testing::Test {
 protected:
  Recovery() {
    savedState = qgetenv("XDG_STATE_HOME");
    hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
  }
  ~Recovery() override {
    if (hadState) qputenv("XDG_STATE_HOME", savedState);
    else qunsetenv("XDG_STATE_HOME");
  }
  void SetUp() override { ASSERT_TRUE(home.isValid()); }

  QString Folder() const { return home.filePath("state/tagwright"); }
  QStringList Entries() const {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }

  // A record as a program that then died left it.
  static QString LeaveOrphan(const RecoveryRecord& record) {
    RecoveryStore dead;
    EXPECT_TRUE(dead.Save(record));
    return dead.RecordPath();
  }

  QTemporaryDir home;
  QByteArray savedState;
  bool hadState = false;
};

const RecoveryRecord kSample{"<p>caf\xE9\r\n</p>\r\n", std::string(kRecoveryWindows1252), "/home/u/page.htm"};

TEST_F(Recovery, recordComesBackByteForByte) {
  const QString longName = QStringLiteral("/srv/") + QString(300, QLatin1Char('d')) + QStringLiteral("/") +
                           QString(250, QLatin1Char('n')) + QStringLiteral(".htm");
  const RecoveryRecord cases[] = {
      {AllByteValues(), std::string(kRecoveryWindows1252), "/home/u/binary.htm"},
      {"line one\r\nline two\r\n\r\n", std::string(kRecoveryUtf8), QString::fromUtf8("/home/u/Größe ü.htm")},
      {"", std::string(kRecoveryWindows1252), ""},
      {"\r\n", std::string(kRecoveryUtf8), longName},
      {std::string(3 * 1024 * 1024, 'x') + "\r\n\xFF", std::string(kRecoveryWindows1252), ""},
      {"with the file as last seen\r\n", std::string(kRecoveryUtf8), "/home/u/page.htm",
       FileIdentity{~0ull, 1ull << 40, 123, -5, 999'999'999, 1'700'000'000, 7}},
  };
  for (const RecoveryRecord& record : cases) {
    SCOPED_TRACE(record.fileName.toStdString() + " / " + record.encoding);
    LeaveOrphan(record);
    RecoveryStore next;
    const auto orphans = next.FindOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    const RecoveryLoad loaded = next.Load(orphans[0]);
    ASSERT_EQ(loaded.status, RecoveryLoadStatus::Loaded);
    EXPECT_TRUE(loaded.record == record);
    EXPECT_TRUE(next.Delete(orphans[0]));
    EXPECT_TRUE(next.FindOrphans().empty());
  }
}

TEST_F(Recovery, unknownEncodingIsNotWritten) {
  RecoveryStore store;
  EXPECT_FALSE(store.Save({"text", "utf-16", ""}));
  EXPECT_FALSE(store.HasRecord());
}

TEST_F(Recovery, folderAndFileAreOwnerOnlyWhateverTheUmask) {
  const mode_t oldMask = ::umask(0);
  RecoveryStore store;
  const bool saved = store.Save(kSample);
  const bool savedAgain = store.Save(kSample);
  ::umask(oldMask);
  ASSERT_TRUE(saved && savedAgain);
  EXPECT_EQ(ModeOf(home.filePath("state")), 0700u) << "a state folder it made itself";
  EXPECT_EQ(ModeOf(Folder()), 0700u);
  EXPECT_EQ(ModeOf(store.RecordPath()), 0600u);
}

TEST_F(Recovery, looserFolderIsTightened) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
  RecoveryStore store;
  ASSERT_TRUE(store.Save(kSample));
  EXPECT_EQ(ModeOf(Folder()), 0700u);
}

TEST_F(Recovery, defaultFolderFollowsTheStateHome) {
  EXPECT_EQ(RecoveryStore::DefaultFolder(), Folder());
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", "/home/someone");
  qputenv("XDG_STATE_HOME", "relative/state");  // not absolute: ignored
  EXPECT_EQ(RecoveryStore::DefaultFolder(), QStringLiteral("/home/someone/.local/state/tagwright"));
  qunsetenv("XDG_STATE_HOME");
  EXPECT_EQ(RecoveryStore::DefaultFolder(), QStringLiteral("/home/someone/.local/state/tagwright"));
  qputenv("HOME", savedHome);
}

// Every cut and every changed byte of a record must be caught; a checksum
// that misses one would hand the editor part of a text.
TEST_F(Recovery, everyCutAndEveryFlippedByteIsCaught) {
  const std::string whole = EncodeRecoveryRecord(kSample);
  ASSERT_TRUE(DecodeRecoveryRecord(whole).has_value());
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_FALSE(DecodeRecoveryRecord(std::string_view(whole).substr(0, length))) << "cut at " << length;
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
    EXPECT_FALSE(DecodeRecoveryRecord(flipped)) << "byte " << at;
  }
  EXPECT_FALSE(DecodeRecoveryRecord(whole + "x")) << "trailing bytes";
}

TEST_F(Recovery, damagedFileIsReportedAndSetAsideNotLost) {
  const std::string whole = EncodeRecoveryRecord(kSample);
  std::string flipped = whole;
  flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x40);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated", whole.substr(0, whole.size() - 10)},
      {"flipped byte", flipped},
      {"garbage", "\x89PNG\r\n\x1A\n not a recovery file at all"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = LeaveOrphan(kSample);
    WriteRaw(path, c.bytes);
    RecoveryStore next;
    const auto orphans = next.FindOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    const RecoveryLoad loaded = next.Load(orphans[0]);
    EXPECT_EQ(loaded.status, RecoveryLoadStatus::Damaged);
    EXPECT_TRUE(loaded.record == RecoveryRecord{}) << "nothing of it is handed out";
    ASSERT_TRUE(next.SetAside(orphans[0]));
    EXPECT_TRUE(next.FindOrphans().empty()) << "never offered again";
    QString damaged = path;
    damaged.replace(QStringLiteral(".recovery"), QStringLiteral(".damaged"));
    EXPECT_EQ(ReadRaw(damaged), c.bytes) << "kept as it was";
    QFile::remove(damaged);
  }
}

TEST_F(Recovery, vanishedOrphanIsGoneNotDamaged) {
  LeaveOrphan(kSample);
  RecoveryStore next;
  const auto orphans = next.FindOrphans();
  ASSERT_EQ(orphans.size(), 1u);
  QFile::remove(orphans[0].path);
  EXPECT_EQ(next.Load(orphans[0]).status, RecoveryLoadStatus::Gone);
}

// Another store in this process has its own open file description, and so
// its own lock, exactly as another program would.
TEST_F(Recovery, liveProgramsRecordIsNotOffered) {
  auto live = std::make_unique<RecoveryStore>();
  ASSERT_TRUE(live->Save(kSample));
  RecoveryStore next;
  EXPECT_TRUE(next.FindOrphans().empty());
  live.reset();
  ASSERT_EQ(next.FindOrphans().size(), 1u);
}

TEST_F(Recovery, programThatDiedIsFoundOnlyOnceItIsGone) {
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    auto* store = new RecoveryStore;  // never destroyed: the program dies
    const char saved = store->Save(kSample) ? 'y' : 'n';
    (void)!::write(fromChild[1], &saved, 1);
    char ignored;
    (void)!::read(toChild[0], &ignored, 1);  // until the parent lets go
    ::_exit(0);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  char saved = 0;
  ASSERT_EQ(::read(fromChild[0], &saved, 1), 1);
  EXPECT_EQ(saved, 'y');

  RecoveryStore next;
  EXPECT_TRUE(next.FindOrphans().empty()) << "its program still runs";
  ::close(toChild[1]);
  ::waitpid(child, nullptr, 0);
  ::close(fromChild[0]);
  const auto orphans = next.FindOrphans();
  ASSERT_EQ(orphans.size(), 1u);
  const RecoveryLoad loaded = next.Load(orphans[0]);
  ASSERT_EQ(loaded.status, RecoveryLoadStatus::Loaded);
  EXPECT_TRUE(loaded.record == kSample);
}

// A page opened in a browser from the editor outlives it when the editor is
// killed; the browser must not keep the lock that says the editor runs.
// Started by a bare fork and exec, as not every launcher closes what it
// does not know.
TEST_F(Recovery, programStartedFromTheEditorDoesNotKeepItAlive) {
  int pidPipe[2];
  ASSERT_EQ(::pipe(pidPipe), 0);
  const int status = ExitStatusOfChild([&] {
    auto* store = new RecoveryStore;  // killed: no destructor runs
    if (!store->Save(kSample)) return 1;
    // Between fork and exec the browser holds every descriptor the editor
    // had; the question is what it holds once it runs, so the editor waits
    // for the exec, which closes this pipe's far end.
    int execed[2];
    if (::pipe2(execed, O_CLOEXEC) != 0) return 1;
    const pid_t browser = ::fork();
    if (browser == 0) {
      ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(execed[1]);
    char none = 0;
    if (::read(execed[0], &none, 1) != 0) return 1;
    return ::write(pidPipe[1], &browser, sizeof browser) == sizeof browser ? 0 : 1;
  });
  pid_t browser = -1;
  ASSERT_EQ(::read(pidPipe[0], &browser, sizeof browser), static_cast<ssize_t>(sizeof browser));
  ::close(pidPipe[0]);
  ::close(pidPipe[1]);
  ASSERT_EQ(status, 0);
  ASSERT_GT(browser, 0);
  RecoveryStore next;
  EXPECT_EQ(next.FindOrphans().size(), 1u);
  ::kill(browser, SIGKILL);
}

TEST_F(Recovery, orphansComeNewestFirst) {
  const QString older = LeaveOrphan({"older", std::string(kRecoveryUtf8), ""});
  const QString newest = LeaveOrphan({"newest", std::string(kRecoveryUtf8), ""});
  const QString middle = LeaveOrphan({"middle", std::string(kRecoveryUtf8), ""});
  SetModifiedTime(older, 1'700'000'000, 0);
  SetModifiedTime(middle, 1'700'000'000, 500);
  SetModifiedTime(newest, 1'700'000'001, 0);
  RecoveryStore next;
  const auto orphans = next.FindOrphans();
  ASSERT_EQ(orphans.size(), 3u);
  EXPECT_EQ(orphans[0].path, newest);
  EXPECT_EQ(orphans[1].path, middle);
  EXPECT_EQ(orphans[2].path, older);
}

TEST_F(Recovery, removeAndNormalEndLeaveNothing) {
  {
    RecoveryStore store;
    ASSERT_TRUE(store.Save(kSample));
    store.Remove();
    EXPECT_FALSE(store.HasRecord());
  }
  EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
}

TEST_F(Recovery, killedProgramsLockWithoutRecordIsCleared) {
  const int status = ExitStatusOfChild([] {
    auto* store = new RecoveryStore;  // killed: no destructor runs
    const bool saved = store->Save(kSample);
    store->Remove();
    return saved ? 0 : 1;
  });
  ASSERT_EQ(status, 0);
  ASSERT_FALSE(Entries().isEmpty()) << "its lock file is left";
  RecoveryStore next;
  EXPECT_TRUE(next.FindOrphans().empty());
  EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
}

// Something put where the next record used to be written: a hard link to
// another file is not written through, a pipe is not waited on.
TEST_F(Recovery, fileWaitingAtTheTemporaryNameIsNeitherFollowedNorWaitedOn) {
  const QString victim = home.filePath("victim.txt");
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe" : "hard link");
    WriteRaw(victim, "someone else's");
    RecoveryStore store;
    ASSERT_EQ(::mkdir(QFile::encodeName(home.filePath("state")).constData(), 0700) == 0 || errno == EEXIST, true);
    ASSERT_EQ(::mkdir(QFile::encodeName(Folder()).constData(), 0700) == 0 || errno == EEXIST, true);
    const QByteArray planted = QFile::encodeName(store.RecordPath() + QStringLiteral(".tmp"));
    if (pipe) ASSERT_EQ(::mkfifo(planted.constData(), 0600), 0) << std::strerror(errno);
    else ASSERT_EQ(::link(QFile::encodeName(victim).constData(), planted.constData()), 0) << std::strerror(errno);

    auto saving = std::async(std::launch::async, [&] { return store.Save(kSample); });
    if (saving.wait_for(3s) != std::future_status::ready) {
      const int reader = ::open(planted.constData(), O_RDONLY | O_NONBLOCK);  // lets the blocked write end
      saving.wait();
      if (reader >= 0) ::close(reader);
      ADD_FAILURE() << "the write waited on the pipe";
    }
    EXPECT_TRUE(saving.get());
    EXPECT_EQ(ReadRaw(victim), "someone else's");
    EXPECT_EQ(DecodeRecoveryRecord(ReadRaw(store.RecordPath())), kSample);
    store.Remove();
    ::unlink(planted.constData());
  }
}

// The folder removed while the program runs: the record written next must
// still show a live program, or another one would offer the text as left.
TEST_F(Recovery, recordWrittenAfterTheFolderWentIsStillLocked) {
  RecoveryStore live;
  ASSERT_TRUE(live.Save(kSample));
  ASSERT_TRUE(QDir(Folder()).removeRecursively());
  ASSERT_TRUE(live.Save(kSample));
  RecoveryStore next;
  EXPECT_TRUE(next.FindOrphans().empty());
  EXPECT_TRUE(live.HasRecord()) << "nobody took it away";
}

TEST_F(Recovery, textTheEditorCannotTakeIsDamagedNotOfferedAgain) {
  RecoveryRecord tooBig = kSample;
  tooBig.text.assign(static_cast<std::size_t>(kEditCapacity) + 1, 'x');
  RecoveryRecord expandsTooFar = kSample;  // every lone LF becomes CR LF
  expandsTooFar.text.assign(static_cast<std::size_t>(kEditCapacity) / 2 + 1, '\n');
  for (const RecoveryRecord& record : {tooBig, expandsTooFar}) {
    LeaveOrphan(record);
    RecoveryStore next;
    const auto orphans = next.FindOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(next.Load(orphans[0]).status, RecoveryLoadStatus::Damaged);
    ASSERT_TRUE(next.SetAside(orphans[0]));
    EXPECT_TRUE(next.FindOrphans().empty());
  }
}

TEST_F(Recovery, restoredTextIsWhatAnOpenWouldGiveAndSaysWhenThatChangedIt) {
  const struct {
    std::string text;
    std::string loaded;
    bool normalised;
  } cases[] = {
      {"<p>\r\n</p>\r\n", "<p>\r\n</p>\r\n", false},
      {"a\nb\rc\r\n", "a\r\nb\r\nc\r\n", true},
      {std::string("kept\r\n\0lost", 11), "kept\r\n", true},
  };
  for (const auto& c : cases) {
    RecoveryRecord record = kSample;
    record.text = c.text;
    LeaveOrphan(record);
    RecoveryStore next;
    const auto orphans = next.FindOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    RecoveryLoad load = next.Load(orphans[0]);
    ASSERT_EQ(load.status, RecoveryLoadStatus::Loaded);
    EXPECT_EQ(NormaliseRecoveredText(load.record), c.normalised);
    EXPECT_EQ(load.record.text, c.loaded);
    next.Delete(orphans[0]);
  }
}

class Keeper : public Recovery {
 protected:
  RecoveryStore store;
  EditBuffer editor{kSample.text};
  RecoveryRecord fields{{}, kSample.encoding, kSample.fileName};
  std::function<void()> beforeFields;  // runs as the keeper reads the fields
  test::FakePlatform platform;
  RecoveryKeeper keeper{store, editor,
                        [this] {
                          if (beforeFields) beforeFields();
                          return fields;
                        },
                        platform};

  bool Written() const { return store.HasRecord(); }
  RecoveryRecord OnDisk() const { return DecodeRecoveryRecord(ReadRaw(store.RecordPath())).value_or(RecoveryRecord{}); }
  RecoveryRecord Current() const { return {std::string(editor.Text()), fields.encoding, fields.fileName}; }
};

TEST_F(Keeper, writesSoonAfterAChangeButNotAtOnce) {
  keeper.DocumentChanged();
  QTest::qWait(300);
  EXPECT_FALSE(Written()) << "no write right after a key";
  ASSERT_TRUE(WaitUntil([this] { return Written(); }, 10s));
  EXPECT_TRUE(OnDisk() == kSample);

  editor.AssignText("changed again");
  keeper.DocumentChanged();
  ASSERT_TRUE(WaitUntil([this] { return OnDisk() == Current(); }, 10s));
}

TEST_F(Keeper, steadyTypingIsStillKept) {
  bool writtenWhileTyping = false;
  for (int i = 0; i < 100 && !writtenWhileTyping; ++i) {
    editor.TypeText("x");
    keeper.DocumentChanged();
    QTest::qWait(100);
    writtenWhileTyping = Written();
  }
  EXPECT_TRUE(writtenWhileTyping) << "changes that never pause must not postpone the copy forever";
}

// The text is copied in pieces between events while the typing goes on,
// and edits anywhere come in between; each record written is the text the
// editor had when its copy was complete, not a mixture of two moments.
TEST_F(Keeper, aCopyTakenWhileTypingGoesOnIsATextTheEditorHad) {
  const Pos middle = 2 * 1024 * 1024;
  editor.AssignText(std::string(2 * middle, 'x'));
  std::set<std::size_t> completeCopies;  // hashes of the text as each copy was complete
  beforeFields = [&] { completeCopies.insert(std::hash<std::string_view>()(editor.Text())); };
  std::set<std::size_t> written;
  Pos caret = middle;
  std::mt19937 random(29);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (int step = 1; written.size() < 3 && std::chrono::steady_clock::now() < deadline; ++step) {
    const char letter = static_cast<char>('a' + step % 26);
    if (step % 4 == 0) {  // an edit anywhere, over copied bytes or not
      const Pos at = std::uniform_int_distribution<Pos>(0, editor.TextLength() - 3)(random);
      editor.SetSelection(at, at + 1 + step % 3);
      editor.ReplaceSelection(std::string(1 + step % 2, letter));
    } else {
      editor.SetCaret(caret);
      editor.TypeText(std::string(1, letter));
      ++caret;
    }
    keeper.DocumentChanged();
    QCoreApplication::processEvents();  // about one piece of the copy a step
    if (step % 20 != 0 || !Written()) continue;
    const std::size_t onDisk = std::hash<std::string>()(OnDisk().text);
    ASSERT_TRUE(completeCopies.count(onDisk)) << "a record that was never the editor's text";
    written.insert(onDisk);
  }
  EXPECT_EQ(written.size(), 3u) << "records written while typing";
}

TEST_F(Keeper, savedReplacedOrEndedRemovesTheFile) {
  const std::pair<const char*, void (RecoveryKeeper::*)()> cases[] = {
      {"saved", &RecoveryKeeper::DocumentSaved},
      {"replaced", &RecoveryKeeper::DocumentReplaced},
      {"ended", &RecoveryKeeper::ProgramEnded},
  };
  for (const auto& [what, event] : cases) {
    SCOPED_TRACE(what);
    keeper.DocumentChanged();
    ASSERT_TRUE(WaitUntil([this] { return Written(); }, 10s));
    // A write still going on is given up, not waited for; it takes the
    // file with it when it is done.
    (keeper.*event)();
    EXPECT_TRUE(WaitUntil([this] { return !Written(); }, 10s));

    // A change just before the event must not bring the file back later.
    keeper.DocumentChanged();
    (keeper.*event)();
    QTest::qWait(static_cast<int>(RecoveryKeeper::kWriteDelay.count()) + 500);
    EXPECT_FALSE(Written());
  }
  keeper.DocumentChanged();
  EXPECT_FALSE(keeper.WritePending()) << "after the end, changes are no longer kept";
}

// A failure when a write is due (no memory for the copy, no thread for the
// write) shows the error box; the program and the keeping go on.
TEST_F(Keeper, aFailureWhenAWriteIsDueShowsTheErrorBoxAndKeepingGoesOn) {
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"no thread", [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
  };
  for (const auto& [what, failure] : failures) {
    SCOPED_TRACE(what);
    platform.messages.clear();
    beforeFields = failure;
    keeper.DocumentChanged();
    ASSERT_TRUE(WaitUntil([this] { return !platform.messages.empty(); }, 10s));
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front().caption, QStringLiteral("Tagwright"));
    EXPECT_FALSE(keeper.WritePending());

    beforeFields = {};
    editor.TypeText(what);
    keeper.DocumentChanged();
    ASSERT_TRUE(WaitUntil([this] { return OnDisk() == Current(); }, 10s));
    keeper.DocumentSaved();
    ASSERT_TRUE(WaitUntil([this] { return !Written(); }, 10s));
  }
}

// Times are set by hand: a rewrite within one clock tick of the file
// system would otherwise look unchanged and make the test depend on luck.
class Identity : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    WriteOriginal();
  }
  void WriteOriginal() {
    WriteRaw(Path(), "original");
    SetModifiedTime(Path(), 1'700'000'000, 123'456'789);
    const auto taken = TakeFileIdentity(Path());
    ASSERT_TRUE(taken);
    snapshot = *taken;
  }
  QString Path(const char* name = "page.htm") const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  FileIdentity snapshot;
};

TEST_F(Identity, tellsWhatHappenedToTheFile) {
  EXPECT_EQ(ChangedOnDisk(Path(), snapshot), DiskChange::Unchanged);

  WriteRaw(Path(), "rewrote!");  // same size
  SetModifiedTime(Path(), 1'700'000'000, 123'456'790);
  EXPECT_EQ(ChangedOnDisk(Path(), snapshot), DiskChange::ChangedOrReplaced) << "a nanosecond later";

  // Another file with the same size and time, renamed over it: only the
  // inode tells.
  WriteOriginal();
  ASSERT_EQ(ChangedOnDisk(Path(), snapshot), DiskChange::Unchanged);
  WriteRaw(Path("other.htm"), "original");
  SetModifiedTime(Path("other.htm"), 1'700'000'000, 123'456'789);
  ASSERT_EQ(std::rename(QFile::encodeName(Path("other.htm")).constData(), QFile::encodeName(Path()).constData()), 0);
  EXPECT_EQ(ChangedOnDisk(Path(), snapshot), DiskChange::ChangedOrReplaced);

  ASSERT_TRUE(QFile::remove(Path()));
  EXPECT_EQ(ChangedOnDisk(Path(), snapshot), DiskChange::Deleted);
}

TEST_F(Identity, symbolicLinkIsFollowed) {
  ASSERT_TRUE(QFile::link(Path(), Path("link.htm")));
  const auto throughLink = TakeFileIdentity(Path("link.htm"));
  ASSERT_TRUE(throughLink);
  EXPECT_TRUE(*throughLink == snapshot);
  ASSERT_TRUE(QFile::remove(Path()));
  EXPECT_EQ(ChangedOnDisk(Path("link.htm"), snapshot), DiskChange::Deleted) << "a dangling link";
}

struct PermissionCase {
  const char* name;
  mode_t mode;
  bool readOnly;
};

TEST_F(Identity, writeBitsDecideReadOnly) {
  // As root too: root could write them, but their owner said not to.
  const PermissionCase cases[] = {
      {"r--r--r--", 0444, true}, {"r--------", 0400, true},  {"rw-r--r--", 0644, false},
      {"-w-------", 0200, false}, {"r--r--rw-", 0446, ::geteuid() != 0},
  };
  for (const PermissionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), c.mode), 0);
    EXPECT_EQ(IsReadOnlyForUser(Path()), c.readOnly);
  }
  EXPECT_FALSE(IsReadOnlyForUser(Path("missing.htm"))) << "a new file is not read-only";
}

// Owner, group and other bits for an ordinary user: files are given to
// "nobody" or to root, and a child that became "nobody" asks. Only root can
// set that up; the answer for root itself is the test above.
TEST_F(Identity, ordinaryUserGetsTheBitsOfItsClass) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to other owners";
  const uid_t user = 65534;
  const gid_t group = 65534;
  const uid_t stranger = 0;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const struct {
    const char* name;
    bool mine;
    bool myGroup;
    mode_t mode;
    bool readOnly;
  } cases[] = {
      {"mine-0444", true, false, 0444, true},     {"mine-0644", true, false, 0644, false},
      {"mine-0466", true, false, 0466, true},     {"group-0664", false, true, 0664, false},
      {"group-0646", false, true, 0646, true},    {"other-0646", false, false, 0646, false},
      {"other-0664", false, false, 0664, true},
  };
  for (const auto& c : cases) {
    const QString path = Path(c.name);
    WriteRaw(path, "x");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), c.mine ? user : stranger, c.myGroup ? group : 12345), 0);
    ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
  }
  const int wrong = ExitStatusOfChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0)
      return 100;
    int mismatches = 0;
    for (const auto& c : cases) mismatches += IsReadOnlyForUser(Path(c.name)) != c.readOnly;
    return mismatches;
  });
  EXPECT_EQ(wrong, 0) << "cases answered wrongly (100: could not become the user)";
}

}  // namespace
}  // namespace tw
