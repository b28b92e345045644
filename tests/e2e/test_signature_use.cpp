#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "linux_faults.h"
#include "program_under_test.h"
#include "signature_shape.h"

// Needs xclip, to read the clipboard from another process, and rsvg-convert, to draw an
// SVG independently of the toolkit.

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kDialogTitle = QStringLiteral("另存签名");
const QString kFailureTitle = QStringLiteral("保存签名");
// Controls in the main window's client area.
constexpr QPoint kChineseName(80 + 60, 8 + 10);
constexpr QPoint kLatinName(272 + 68, 8 + 10);
constexpr QPoint kPreviewButton(80 + 48, 35 + 12);
const QPoint kBoards[] = {{8, 64}, {224, 64}, {8, 176}, {224, 176}, {8, 288}, {224, 288}};
constexpr QSize kBoardSize(180, 100);
// Where the labels are drawn, left out of the comparisons of shape.
const QRect kLabel(0, 0, 48, 23);
constexpr int kScale = 4;

// The items of a board's menu, counted from the top.
enum class Item { Copy = 1, SaveAs = 2 };

QByteArray RunTool(const QString& tool, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    if (exitCode != nullptr)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

int VisibleWindowsTitled(const QString& title) {
    const QString found = Xdotool(
        {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"});
    return found.isEmpty() ? 0 : int(found.split('\n').size());
}

bool WaitForWindowsTitled(const ProgramUnderTest& program, const QString& title, int count) {
    QDeadlineTimer deadline(15000);
    while (VisibleWindowsTitled(title) != count) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(50);  // between searches
    }
    return program.Sync();
}

// The picture that the clipboard's owner gives as image/png, read as another program does.
QByteArray ClipboardPng() {
    return RunTool("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
}

// Takes the clipboard with an empty text held by xclip. The test never holds it itself
// while it reads it with xclip, which would wait for the test's answer.
void ClearClipboard() {
    RunTool("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
}

QStringList ClipboardTypes() {
    return QString::fromUtf8(RunTool("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}))
        .split('\n', Qt::SkipEmptyParts);
}

// The SVG drawn by librsvg at its own size.
QImage DrawnByRsvg(const QString& svg) {
    int exitCode = -1;
    const QByteArray png = RunTool("rsvg-convert", {"--format", "png", svg}, &exitCode);
    return exitCode == 0 ? QImage::fromData(png, "PNG") : QImage();
}

}  // namespace

// A style's signature taken from the built program as a user takes it: the board's menu,
// the clipboard read by another program, files saved and drawn by another renderer.
class SignatureUseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void copyGivesATransparentPngOfEachBoardAtFourTimesItsSize();
    void saveAsPngThenSvgGivesTheSameShape();
    void fallbackCharactersStayInTheCopyAndTheSvg();
    void failedSaveKeepsTheOldFileAndSaysSo_data();
    void failedSaveKeepsTheOldFileAndSaysSo();

  private:
    // Starts the program; false when it did not show its window.
    bool Start(ProgramUnderTest& program);
    // Opens the board's menu with a right click and picks the item.
    void Choose(const ProgramUnderTest& program, int board, Item item);
    void TypeNames(const ProgramUnderTest& program, const QString& chinese, const QString& latin);
    // Answers the open save dialog with a full path.
    void ConfirmPath(const ProgramUnderTest& program, const QString& path);
    // What the board shows on the screen now.
    QImage BoardShot(const ProgramUnderTest& program, int board) const;
    // How far the picture's ink is from the board's, scaled down to it.
    double MismatchWithBoard(const ProgramUnderTest& program, int board, const QImage& picture);

    std::unique_ptr<QTemporaryDir> dir_;
    QPoint client_;
};

void SignatureUseTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

bool SignatureUseTest::Start(ProgramUnderTest& program) {
    if (!program.Start()) return false;
    client_ = program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();
    return !client_.isNull();
}

void SignatureUseTest::Choose(const ProgramUnderTest& program, int board, Item item) {
    const QPoint at = client_ + kBoards[board - 1] + QPoint(90, 50);
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    QVERIFY(program.Sync());
    QStringList keys(int(item), "Down");
    program.Key(keys.join(' ') + " Return");
}

void SignatureUseTest::TypeNames(const ProgramUnderTest& program, const QString& chinese,
                                 const QString& latin) {
    for (const auto& [where, name] :
         {std::pair{kChineseName, chinese}, std::pair{kLatinName, latin}}) {
        program.Click(client_ + where);
        program.Key("ctrl+a");
        QGuiApplication::clipboard()->setText(name);
        program.Key("ctrl+v");
    }
    program.Click(client_ + kPreviewButton);
}

void SignatureUseTest::ConfirmPath(const ProgramUnderTest& program, const QString& path) {
    QVERIFY2(WaitForWindowsTitled(program, kDialogTitle, 1), "the save dialog did not open");
    // Pasted rather than typed: see the tests of saving.
    QGuiApplication::clipboard()->setText(path);
    program.Key("ctrl+a");
    program.Key("ctrl+v");
    program.Key("Return");
}

QImage SignatureUseTest::BoardShot(const ProgramUnderTest& program, int board) const {
    return program.Screenshot().copy(QRect(client_ + kBoards[board - 1], kBoardSize));
}

double SignatureUseTest::MismatchWithBoard(const ProgramUnderTest& program, int board,
                                           const QImage& picture) {
    const QImage shot = BoardShot(program, board);
    return ShapeMismatch(ScaledAlphaInk(picture, kScale),
                         BoardInk(shot, shot.pixel(179, 99), kLabel), kLabel);
}

void SignatureUseTest::copyGivesATransparentPngOfEachBoardAtFourTimesItsSize() {
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    for (int board = 1; board <= 6; ++board) {
        ClearClipboard();
        QTRY_VERIFY(!ClipboardTypes().contains("image/png"));
        Choose(program, board, Item::Copy);
        QTRY_VERIFY_WITH_TIMEOUT(ClipboardTypes().contains("image/png"), 15000);
        // The toolkit's usual formats beside the PNG.
        QVERIFY2(ClipboardTypes().contains("image/bmp"), qPrintable(ClipboardTypes().join(' ')));

        const QByteArray bytes = ClipboardPng();
        QVERIFY(bytes.startsWith("\x89PNG"));
        const QImage picture = QImage::fromData(bytes, "PNG");
        QVERIFY(picture.hasAlphaChannel());
        QVERIFY(TransparentShare(picture) > 0.4);
        // Larger than the board shows it, and the same shape.
        QVERIFY(picture.height() > 100);
        const double mismatch = MismatchWithBoard(program, board, picture);
        QVERIFY2(mismatch < 0.1, qPrintable(QString("board %1: %2").arg(board).arg(mismatch)));
        qInfo("board %d: %d x %d pixels, %lld bytes", board, picture.width(), picture.height(),
              qint64(bytes.size()));
    }
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

void SignatureUseTest::saveAsPngThenSvgGivesTheSameShape() {
    ProgramUnderTest program(kProgram);
    QVERIFY(QDir(program.Home()).mkpath("Pictures"));
    const QString home = program.Home();
    program.SetEnvironment("XDG_CONFIG_HOME", home + "/.config");
    QVERIFY(Start(program));

    // A bare name: the first dialog is in the pictures folder, and the type is PNG.
    Choose(program, 2, Item::SaveAs);
    ConfirmPath(program, "签名");
    QVERIFY(WaitForWindowsTitled(program, kDialogTitle, 0));
    const QString pngPath = home + "/Pictures/签名.png";
    QTRY_VERIFY(QFileInfo::exists(pngPath));
    const QImage png(pngPath, "PNG");
    QVERIFY(png.hasAlphaChannel());
    QVERIFY(TransparentShare(png) > 0.4);
    QVERIFY(MismatchWithBoard(program, 2, png) < 0.1);

    // The next dialog starts at that path; typing .svg gives an SVG of outlines.
    Choose(program, 2, Item::SaveAs);
    QVERIFY(WaitForWindowsTitled(program, kDialogTitle, 1));
    program.Key("End BackSpace BackSpace BackSpace");
    program.Type("svg");
    program.Key("Return");
    QVERIFY(WaitForWindowsTitled(program, kDialogTitle, 0));
    const QString svgPath = home + "/Pictures/签名.svg";
    QTRY_VERIFY(QFileInfo::exists(svgPath));
    const QByteArray svg = ReadAll(svgPath);
    QVERIFY(svg.contains("<svg"));
    QVERIFY(!svg.contains("<text"));
    const QImage drawn = DrawnByRsvg(svgPath);
    QVERIFY(!drawn.isNull());
    QVERIFY2(qAbs(drawn.width() - png.width()) <= 1 && qAbs(drawn.height() - png.height()) <= 1,
             qPrintable(QString("%1x%2 against %3x%4")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(png.width())
                            .arg(png.height())));
    const double mismatch = UnmatchedInk(AlphaInk(drawn), AlphaInk(png));
    QVERIFY2(mismatch < 0.15, qPrintable(QString::number(mismatch)));
    QCOMPARE(Entries(home + "/Pictures"), (QStringList{"签名.png", "签名.svg"}));

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

void SignatureUseTest::fallbackCharactersStayInTheCopyAndTheSvg() {
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    // 䶮 is in none of the Chinese boards' own faces, ễ not in the last board's.
    TypeNames(program, "苏䶮", "Nguyễn");
    for (int board : {1, 6}) {
        ClearClipboard();
        QTRY_VERIFY(!ClipboardTypes().contains("image/png"));
        Choose(program, board, Item::Copy);
        QTRY_VERIFY_WITH_TIMEOUT(ClipboardTypes().contains("image/png"), 15000);
        const QImage copied = QImage::fromData(ClipboardPng(), "PNG");
        QVERIFY(!copied.isNull());
        const double copyMismatch = MismatchWithBoard(program, board, copied);
        QVERIFY2(copyMismatch < 0.1, qPrintable(QString::number(copyMismatch)));

        const QString svgPath = dir_->filePath(QString("board%1.svg").arg(board));
        Choose(program, board, Item::SaveAs);
        ConfirmPath(program, svgPath);
        QVERIFY(WaitForWindowsTitled(program, kDialogTitle, 0));
        QTRY_VERIFY(QFileInfo::exists(svgPath));
        QVERIFY(!ReadAll(svgPath).contains("<text"));
        const QImage drawn = DrawnByRsvg(svgPath);
        QVERIFY(!drawn.isNull());
        const double svgMismatch = UnmatchedInk(AlphaInk(drawn), AlphaInk(copied));
        QVERIFY2(svgMismatch < 0.15, qPrintable(QString::number(svgMismatch)));
    }
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

void SignatureUseTest::failedSaveKeepsTheOldFileAndSaysSo_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("full disk") << true;
}

// For the superuser a read-only folder is a tmpfs mounted read-only, and a full disk a
// tmpfs of one page, which the old file fills; anyone else gets a folder without write
// permission, and no full disk.
void SignatureUseTest::failedSaveKeepsTheOldFileAndSaysSo() {
    QFETCH(bool, full);
    const QString folder = dir_->filePath("unwritable");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/签名.png";
    std::unique_ptr<SmallDisk> disk;
    if (RunningAsSuperuser()) {
        disk = std::make_unique<SmallDisk>(folder, full ? 4096 : 1024 * 1024);
        if (!disk->Mounted()) QSKIP(qPrintable(disk->WhyNot()));
        WriteFile(path, "old");
        if (!full) QVERIFY(disk->MakeReadOnly());
    } else {
        if (full) QSKIP("a full disk needs the superuser");
        WriteFile(path, "old");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    Choose(program, 1, Item::SaveAs);
    ConfirmPath(program, path);
    // Replacing asks first.
    QVERIFY2(WaitForWindowsTitled(program, kDialogTitle, 2), "no question about the old file");
    program.Key("y");
    QVERIFY2(WaitForWindowsTitled(program, kFailureTitle, 1), "no warning of the failed save");
    QCOMPARE(ReadAll(path), QByteArray("old"));
    QCOMPARE(Entries(folder), QStringList{"签名.png"});
    program.Key("Return");
    QVERIFY(WaitForWindowsTitled(program, kFailureTitle, 0));

    // The program goes on: the same signature saves elsewhere.
    Choose(program, 1, Item::SaveAs);
    ConfirmPath(program, dir_->filePath("签名.png"));
    QVERIFY(WaitForWindowsTitled(program, kDialogTitle, 0));
    QTRY_VERIFY(QImage(dir_->filePath("签名.png"), "PNG").hasAlphaChannel());

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
    if (!RunningAsSuperuser())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(SignatureUseTest)
#include "test_signature_use.moc"
