#include <unistd.h>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"

#include "linux_faults.h"
#include "portable_build.h"
#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
// Qt's own save dialog, in Chinese as the program's own texts; its questions and warnings
// bear the same title.
const QString kDialogTitle = QStringLiteral("另存为");
const QString kFailureTitle = QStringLiteral("保存图片");
constexpr qsizetype kPictureSize = 54 + 3 * 360 * 300;
// The centre of 按钮2 "保存图片" in the main window's client area.
constexpr QPoint kSaveButton(200 + 48, 35 + 12);

bool IsPicture(const QByteArray& bytes) {
    return bytes.size() == kPictureSize && bytes.startsWith("BM");
}

// Every file below `home`, as a path relative to it, caches aside: what a later run
// could read.
QStringList FilesKeptIn(const QString& home) {
    QStringList kept;
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(home).relativeFilePath(it.next());
        if (!path.startsWith(".cache/")) kept.append(path);
    }
    kept.sort();
    return kept;
}

// The user's folders where the desktop keeps them by default, whatever the test's own
// environment says.
void UseDefaultUserFolders(ProgramUnderTest& program) {
    const QString home = program.Home();
    program.SetEnvironment("XDG_CONFIG_HOME", home + "/.config");
    program.SetEnvironment("XDG_DATA_HOME", home + "/.local/share");
    program.SetEnvironment("XDG_STATE_HOME", home + "/.local/state");
    program.SetEnvironment("XDG_CACHE_HOME", home + "/.cache");
}

}  // namespace

class SavingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void bareNameGetsTheExtensionAndAnExistingFileWaitsForItsQuestion();
    void otherExtensionStaysCancelCreatesNothingMissingFolderIsRefused();
    void runKeepsNothingAndTheNextDialogStartsAfresh();
    void bareNameInTheFirstDialogLandsInPicturesOrHome_data();
    void bareNameInTheFirstDialogLandsInPicturesOrHome();
    void faultsMadeRealAreExplainedInChinese_data();
    void faultsMadeRealAreExplainedInChinese();
    void longestNameIsReplacedAndStaleTemporariesGo();

  private:
    // Starts the program and returns where its client area is on the screen.
    QPoint StartProgram(ProgramUnderTest& program);
    void ClickSave(ProgramUnderTest& program, QPoint client);
    void ChooseInDialog(ProgramUnderTest& program, const QString& typed);
    // Waits for the warning box, checks that it is on the screen and returns its text as a
    // user copies it (a click on the text, Ctrl+A, Ctrl+C), without the invisible places
    // where a path may wrap; then closes it.
    QString ReadWarning(ProgramUnderTest& program);

    std::unique_ptr<QTemporaryDir> dir_;
};

void SavingTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QPoint SavingTest::StartProgram(ProgramUnderTest& program) {
    if (!program.Start()) return {};
    return program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();
}

void SavingTest::ClickSave(ProgramUnderTest& program, QPoint client) {
    program.Click(client + kSaveButton);
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 1), "the save dialog did not open");
}

void SavingTest::ChooseInDialog(ProgramUnderTest& program, const QString& typed) {
    // The name field has the focus; select what it holds so the name replaces it. The name
    // is pasted: xdotool types characters beyond the keyboard map by remapping a key for
    // each, which a busy X server now and then turns into another character.
    QGuiApplication::clipboard()->setText(typed);
    program.Key("ctrl+a");
    program.Key("ctrl+v");
    program.Key("Return");
}

QString SavingTest::ReadWarning(ProgramUnderTest& program) {
    const unsigned long box = program.WaitForWindow(kFailureTitle);
    if (box == 0) return QStringLiteral("no warning box");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect geometry = program.ClientGeometry(box);
    if (!screen.contains(geometry))
        return QStringLiteral("the box at (%1, %2) %3 x %4 leaves the screen")
            .arg(geometry.x())
            .arg(geometry.y())
            .arg(geometry.width())
            .arg(geometry.height());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString());
    // The text spans the box right of its icon; its first line is at the top.
    program.Click(geometry.topLeft() + QPoint(geometry.width() / 2, 20));
    program.Key("ctrl+a");
    program.Key("ctrl+c");
    if (!QTest::qWaitFor([&] { return clipboard->text().contains("图片没有保存到"); }))
        return QStringLiteral("the box's text did not reach the clipboard");
    const QString text = clipboard->text().remove(QChar(0x200B));
    program.Key("Return");
    if (!program.WaitForWindowsTitled(kFailureTitle, 0)) return QStringLiteral("the box stayed");
    return text;
}

void SavingTest::bareNameGetsTheExtensionAndAnExistingFileWaitsForItsQuestion() {
    ProgramUnderTest program(kProgram);
    const QPoint client = StartProgram(program);
    QVERIFY(!client.isNull());
    const QString path = dir_->filePath("签名.bmp");

    ClickSave(program, client);
    ChooseInDialog(program, dir_->filePath("签名"));
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(path)));
    QCOMPARE(Entries(dir_->path()), QStringList{"签名.bmp"});
    const QByteArray picture = ReadAll(path);

    // The next save starts at that path: confirming it at once asks about that file.
    WriteFile(path, "old");
    ClickSave(program, client);
    program.Key("Return");
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 2), "no question about the existing file");
    QCOMPARE(ReadAll(path), QByteArray("old"));
    program.Key("n");  // back to the dialog
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 1));
    QCOMPARE(ReadAll(path), QByteArray("old"));
    program.Key("Return");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 2));
    program.Key("y");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_COMPARE(ReadAll(path), picture);
    QCOMPARE(Entries(dir_->path()), QStringList{"签名.bmp"});

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

void SavingTest::otherExtensionStaysCancelCreatesNothingMissingFolderIsRefused() {
    ProgramUnderTest program(kProgram);
    const QPoint client = StartProgram(program);
    QVERIFY(!client.isNull());

    ClickSave(program, client);
    ChooseInDialog(program, dir_->filePath("a.txt"));
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(dir_->filePath("a.txt"))));

    // Cancel writes nothing, and the focus is back on the Save button: Space presses it.
    ClickSave(program, client);
    program.Key("Escape");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    program.Key("space");
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 1), "Space did not press the Save button");

    // A missing folder is refused with a warning, and the dialog stays open.
    ChooseInDialog(program, dir_->filePath("缺少/签名"));
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 2), "no warning about the missing folder");
    program.Key("Return");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 1));
    program.Key("Escape");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QCOMPARE(Entries(dir_->path()), QStringList{"a.txt"});

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

// A run that saves leaves nothing but the picture (and caches) in a fresh home; the next
// run's dialog opens in the pictures folder with an empty name, not where the last one was.
void SavingTest::runKeepsNothingAndTheNextDialogStartsAfresh() {
    // Nor in the temporary folder, even from a run that is killed.
    QTemporaryDir temporary;
    {
        ProgramUnderTest killed(kProgram);
        killed.SetEnvironment("TMPDIR", temporary.path());
        QVERIFY(killed.Start());
    }
    ProgramUnderTest first(kProgram);
    first.SetEnvironment("TMPDIR", temporary.path());
    const QString home = first.Home();
    QVERIFY(QDir(home).mkpath("Pictures"));
    QVERIFY(QDir(home).mkpath("elsewhere"));
    UseDefaultUserFolders(first);
    QPoint client = StartProgram(first);
    QVERIFY(!client.isNull());
    ClickSave(first, client);
    ChooseInDialog(first, home + "/elsewhere/签名");
    QVERIFY(first.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(home + "/elsewhere/签名.bmp")));
    first.Key("Escape");
    QVERIFY(first.WaitForExit());
    QCOMPARE(first.ExitCode(), 0);
    QCOMPARE(FilesKeptIn(home), QStringList{"elsewhere/签名.bmp"});
    // The web engine may keep its own files there; none of ours.
    QCOMPARE(QDir(temporary.path()).entryList({"glyphora*"}, QDir::AllEntries), QStringList());

    ProgramUnderTest next(kProgram);
    next.SetHome(home);
    UseDefaultUserFolders(next);
    client = StartProgram(next);
    QVERIFY(!client.isNull());
    ClickSave(next, client);
    // Typed after whatever the name field holds: only an empty field gives "x".
    next.Key("End");
    next.Type("x");
    next.Key("Return");
    QVERIFY(next.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(home + "/Pictures/x.bmp")));
    next.Key("Escape");
    QVERIFY(next.WaitForExit());
    QCOMPARE(FilesKeptIn(home), (QStringList{"Pictures/x.bmp", "elsewhere/签名.bmp"}));
}

void SavingTest::bareNameInTheFirstDialogLandsInPicturesOrHome_data() {
    QTest::addColumn<QString>("pictures");  // the folder made in the fresh home, if any
    QTest::addColumn<QString>("landing");
    QTest::newRow("pictures folder") << "Pictures"
                                     << "Pictures/签名.bmp";
    QTest::newRow("no pictures folder") << QString() << "签名.bmp";
}

void SavingTest::bareNameInTheFirstDialogLandsInPicturesOrHome() {
    QFETCH(QString, pictures);
    QFETCH(QString, landing);
    ProgramUnderTest program(kProgram);
    if (!pictures.isEmpty()) QVERIFY(QDir(program.Home()).mkpath(pictures));
    UseDefaultUserFolders(program);
    const QPoint client = StartProgram(program);
    QVERIFY(!client.isNull());
    ClickSave(program, client);
    ChooseInDialog(program, "签名");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(program.Home() + "/" + landing)));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(FilesKeptIn(program.Home()), QStringList{landing});
    // Not in the program's folder, the current folder of the run.
    QVERIFY(!QFileInfo::exists(QFileInfo(kProgram).dir().filePath("签名.bmp")));
}

void SavingTest::faultsMadeRealAreExplainedInChinese_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "read-only"
                                      << "签名.bmp"
                                      << "没有权限：不允许在这个文件夹里写入，或这个文件不能改写。";
    QTest::newRow("full disk") << "full"
                               << "签名.bmp"
                               << "磁盘已满，没有空间保存图片。";
    QTest::newRow("256-byte name") << "none" << QString(84, u'签') + ".bmp"
                                   << "文件名太长，请换一个短一些的文件名。";
}

// The faults a user meets, made real, with the program in an English locale: the box
// speaks Chinese, names the path and stays on the screen, and the old file is whole. Once
// the box is closed the focus is back on the Save button and the program goes on saving.
// The superuser passes permissions by, so then the program runs as an unprivileged user
// (setpriv); a full disk is a small tmpfs, which needs the superuser.
void SavingTest::faultsMadeRealAreExplainedInChinese() {
    if (kPortableBuild)
        QSKIP("the portable build's save gives the system's words, no number to explain");
    QFETCH(QString, fault);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString folder = dir_->filePath("folder");
    QVERIFY(QDir().mkdir(folder));
    std::unique_ptr<SmallDisk> disk;
    if (fault == "full") {
        disk = std::make_unique<SmallDisk>(folder, 64 * 1024);
        if (!disk->Mounted()) QSKIP(qPrintable(disk->WhyNot()));
    }
    const QString path = folder + "/" + name;
    const bool old = fault != "none";
    WriteFile(old ? path : folder + "/old.bmp", "old");
    const QStringList before = Entries(folder);
    const bool unprivileged = fault == "read-only" && RunningAsSuperuser();
    // The unprivileged user must reach the folder to see it in the dialog.
    if (unprivileged)
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
    if (fault == "read-only")
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    const QString id = QString::number(kUnprivilegedId);
    ProgramUnderTest program(
        unprivileged ? "setpriv" : kProgram,
        unprivileged ? QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", kProgram}
                     : QStringList{});
    if (unprivileged)
        QVERIFY(::chown(QFile::encodeName(program.Home()).constData(), kUnprivilegedId,
                        kUnprivilegedId) == 0);
    program.SetEnvironment("LANG", "C.UTF-8");
    program.SetEnvironment("LC_ALL", "C.UTF-8");
    program.SetEnvironment("LANGUAGE", "en");
    const QPoint client = StartProgram(program);
    QVERIFY(!client.isNull());
    ClickSave(program, client);
    ChooseInDialog(program, path);
    if (old) {
        QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 2), "no question about the old file");
        program.Key("y");
    }
    const QString warning = ReadWarning(program);
    QVERIFY2(warning.startsWith("图片没有保存到\n"), qPrintable(warning));
    QVERIFY2(warning.contains(path), qPrintable(warning));
    QVERIFY2(warning.contains(reason), qPrintable(warning));
    // Nothing in the locale's English besides the path.
    const QString besidesThePath = QString(warning).remove(path);
    QVERIFY2(!besidesThePath.contains(QRegularExpression("[A-Za-z]")), qPrintable(warning));
    QCOMPARE(Entries(folder), before);
    QCOMPARE(ReadAll(old ? path : folder + "/old.bmp"), QByteArray("old"));

    program.Key("space");
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 1), "Space did not press the Save button");
    // The program's home is the one folder the unprivileged user may write in too.
    ChooseInDialog(program, program.Home() + "/签名");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(program.Home() + "/签名.bmp")));
    QVERIFY(program.WindowsTitled(kFailureTitle).isEmpty());

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A name of 255 bytes, the longest a file may have, is saved and then saved over. A
// temporary file that a killed run left for that name goes; one of another name stays.
void SavingTest::longestNameIsReplacedAndStaleTemporariesGo() {
    if (kPortableBuild) QSKIP("the portable build's temporary name would be longer than 255 bytes");
    const QString name = QString(83, u'签') + "ab.bmp";
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString path = dir_->filePath(name);
    // What a run killed before its rename leaves: the target's name, ".glyphora-" and six
    // random letters or digits.
    const QString stale = QStringLiteral("签名.bmp.glyphora-K1lled");
    const QString otherStale = QStringLiteral("其他.bmp.glyphora-K1lled");
    WriteFile(dir_->filePath(stale), QByteArray(kPictureSize, 'x'));
    WriteFile(dir_->filePath(otherStale), QByteArray(kPictureSize, 'x'));

    ProgramUnderTest program(kProgram);
    const QPoint client = StartProgram(program);
    QVERIFY(!client.isNull());
    ClickSave(program, client);
    ChooseInDialog(program, path);
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(path)));
    const QByteArray first = ReadAll(path);

    // Another name's picture over it: the dialog starts at that path and asks about it.
    program.Click(client + QPoint(80 + 60, 8 + 10));  // 编辑框1
    program.Key("ctrl+a");
    program.Type("Li");
    program.Click(client + QPoint(80 + 48, 35 + 12));  // 按钮1 "预览"
    ClickSave(program, client);
    program.Key("Return");
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 2), "no question about the existing file");
    program.Key("y");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QVERIFY(program.WindowsTitled(kFailureTitle).isEmpty());
    QTRY_VERIFY(IsPicture(ReadAll(path)) && ReadAll(path) != first);
    QCOMPARE(Entries(dir_->path()), (QStringList{otherStale, stale, name}));

    // Saving 签名.bmp removes the temporary file left for it.
    ClickSave(program, client);
    ChooseInDialog(program, dir_->filePath("签名.bmp"));
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(IsPicture(ReadAll(dir_->filePath("签名.bmp"))));
    QCOMPARE(Entries(dir_->path()), (QStringList{otherStale, "签名.bmp", name}));

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

QTEST_MAIN(SavingTest)
#include "test_saving.moc"
