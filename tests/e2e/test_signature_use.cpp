#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "ink.h"
#include "linux_faults.h"
#include "program_under_test.h"
#include "run_tool.h"
#include "signature_shape.h"

// Needs xclip, to read the clipboard from another process, and rsvg-convert, to draw an
// SVG independently of the toolkit.

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kDialogTitle = QStringLiteral("另存签名");
const QString kFailureTitle = QStringLiteral("保存签名");
const QString kDesignTitle = QStringLiteral("设计签名");
const QString kSheetDialogTitle = QStringLiteral("保存练习帖");
const QString kPadTitle = QStringLiteral("手写签名");
// Controls in the main window's client area.
constexpr QPoint kChineseName(80 + 60, 8 + 10);
constexpr QPoint kLatinName(272 + 68, 8 + 10);
constexpr QPoint kPreviewButton(80 + 48, 35 + 12);
const QPoint kBoards[] = {{8, 64}, {224, 64}, {8, 176}, {224, 176}, {8, 288}, {224, 288}};
constexpr QSize kBoardSize(180, 100);
// Where the labels are drawn, left out of the comparisons of shape.
const QRect kLabel(0, 0, 48, 23);

// The items of a board's menu, counted from the top.
enum class Item { Copy = 1, SaveAs = 2, Design = 3 };

// The picture that the clipboard's owner gives as image/png, read as another program does.
QByteArray ClipboardPng() {
    return RunTool("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
}

// Takes the clipboard with an empty text held by xclip. The test never holds it itself
// while it reads it with xclip, which would wait for the test's answer.
void ClearClipboard() {
    RunTool("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
}

// What the clipboard's owner gives in another format, as another program reads it.
QByteArray ClipboardAs(const QString& type) {
    return RunTool("xclip", {"-selection", "clipboard", "-t", type, "-o"});
}

QStringList ClipboardTypes() {
    return QString::fromUtf8(RunTool("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}))
        .split('\n', Qt::SkipEmptyParts);
}

// The SVG drawn by librsvg at its own size, at the signature's 300 dots per inch.
QImage DrawnByRsvg(const QString& svg) {
    int exitCode = -1;
    const QByteArray png = RunTool(
        "rsvg-convert", {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", svg}, &exitCode);
    return exitCode == 0 ? QImage::fromData(png, "PNG") : QImage();
}

// The type a file's first bytes say it is.
QString ContentType(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    if (bytes.startsWith("%PDF-")) return "pdf";
    if (bytes.left(200).contains("<svg") || bytes.startsWith("<?xml")) return "svg";
    return "unknown";
}

}  // namespace

// A style's signature taken from the built program as a user takes it: the board's menu,
// the clipboard read by another program, files saved and drawn by another renderer.
class SignatureUseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void copyGivesEachBoardsNameAsAPngAndOnWhiteInOtherFormats();
    void saveAsPngThenSvgGivesTheSameShape();
    void keyboardAloneDesignsAndSavesABlueSignature();
    void longAndShortNamesAreCopiedAtTheSameHeight();
    void savedTypeFollowsTheTypedName();
    void practiceSheetIsSavedAsOneA4Page();
    void fallbackCharactersStayInTheCopyAndTheSvg();
    void dragOnThePadIsSavedAsTheSignature();
    void failedSaveKeepsTheOldFileAndSaysSo_data();
    void failedSaveKeepsTheOldFileAndSaysSo();

  private:
    // Starts the program; false when it did not show its window.
    bool Start(ProgramUnderTest& program);
    // Opens the board's menu with a right click and picks the item.
    void Choose(const ProgramUnderTest& program, int board, Item item);
    // Empties the clipboard, copies with the board's menu and waits until the picture is
    // there, as another program sees it; false when it never comes.
    bool CopiedFromBoard(const ProgramUnderTest& program, int board);
    void TypeNames(const ProgramUnderTest& program, const QString& chinese, const QString& latin);
    // Answers the open save dialog with a full path.
    void ConfirmPath(const ProgramUnderTest& program, const QString& path,
                     const QString& title = kDialogTitle);
    // Presses the left button at `from`, moves to `to` in `steps` even steps and lets go;
    // each step is handled before the next, as a hand's moves come one by one.
    void Drag(const ProgramUnderTest& program, QPoint from, QPoint to, int steps);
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

bool SignatureUseTest::CopiedFromBoard(const ProgramUnderTest& program, int board) {
    ClearClipboard();
    if (!QTest::qWaitFor([] { return !ClipboardTypes().contains("image/png"); })) return false;
    Choose(program, board, Item::Copy);
    return QTest::qWaitFor([] { return ClipboardTypes().contains("image/png"); }, 15000);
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

void SignatureUseTest::ConfirmPath(const ProgramUnderTest& program, const QString& path,
                                   const QString& title) {
    QVERIFY2(program.WaitForWindowsTitled(title, 1), "the save dialog did not open");
    // Pasted rather than typed: see the tests of saving.
    QGuiApplication::clipboard()->setText(path);
    program.Key("ctrl+a");
    program.Key("ctrl+v");
    program.Key("Return");
}

void SignatureUseTest::Drag(const ProgramUnderTest& program, QPoint from, QPoint to, int steps) {
    const auto moveTo = [&program](QPoint at) {
        Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QVERIFY(program.Sync());
    };
    moveTo(from);
    Xdotool({"mousedown", "1"});
    QVERIFY(program.Sync());
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    Xdotool({"mouseup", "1"});
    QVERIFY(program.Sync());
}

QImage SignatureUseTest::BoardShot(const ProgramUnderTest& program, int board) const {
    return program.Screenshot().copy(QRect(client_ + kBoards[board - 1], kBoardSize));
}

double SignatureUseTest::MismatchWithBoard(const ProgramUnderTest& program, int board,
                                           const QImage& picture) {
    const QImage shot = BoardShot(program, board);
    const InkGrid boardInk = BoardInk(shot, shot.pixel(179, 99), kLabel);
    return ShapeMismatch(AlphaInkScaledToHeight(picture, InkBox(boardInk).height()), boardInk,
                         kLabel);
}

void SignatureUseTest::copyGivesEachBoardsNameAsAPngAndOnWhiteInOtherFormats() {
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    for (int board = 1; board <= 6; ++board) {
        QVERIFY(CopiedFromBoard(program, board));
        // The PNG and the common full-quality types, nothing shrunk or dithered.
        QStringList images = ClipboardTypes().filter(QRegularExpression("^image/"));
        images.sort();
        QStringList expected{"image/bmp", "image/jpeg", "image/png"};
        if (QImageWriter::supportedMimeTypes().contains("image/tiff"))
            expected.append("image/tiff");
        QCOMPARE(images, expected);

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

        // Every other picture format, which cannot hold transparency, has the whole picture
        // with the ink on white: a transparent ground read as black would hide black ink.
        for (const QString& type : images) {
            if (type == "image/png") continue;
            const QImage other = QImage::fromData(ClipboardAs(type));
            QVERIFY2(other.size() == picture.size(), qPrintable(type));
            const InkGrid ink = DarkInk(other);
            QVERIFY2(ink.At(0, 0) < 16 && ink.At(other.width() - 1, other.height() - 1) < 16,
                     qPrintable(type));
            const double darkShare = double(std::count_if(ink.ink.begin(), ink.ink.end(),
                                                          [](int v) { return v > 128; })) /
                                     double(ink.ink.size());
            QVERIFY2(darkShare < 0.4, qPrintable(QString("%1: %2").arg(type).arg(darkShare)));
            const double mismatch = UnmatchedInk(ink, AlphaInk(picture));
            QVERIFY2(mismatch < 0.05, qPrintable(QString("%1: %2").arg(type).arg(mismatch)));
        }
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
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    const QString pngPath = home + "/Pictures/签名.png";
    QTRY_VERIFY(QFileInfo::exists(pngPath));
    const QImage png(pngPath, "PNG");
    QVERIFY(png.hasAlphaChannel());
    QVERIFY(TransparentShare(png) > 0.4);
    QVERIFY(MismatchWithBoard(program, 2, png) < 0.1);

    // The next dialog offers the signature's name and style in that folder; typing .svg
    // over its extension gives an SVG of outlines.
    Choose(program, 2, Item::SaveAs);
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 1));
    program.Key("End BackSpace BackSpace BackSpace");
    program.Type("svg");
    program.Key("Return");
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_COMPARE(QDir(home + "/Pictures").entryList({"*.svg"}).size(), 1);
    const QString svgName = QDir(home + "/Pictures").entryList({"*.svg"}).first();
    QVERIFY2(svgName.endsWith(" 草书签.svg"), qPrintable(svgName));
    const QString svgPath = home + "/Pictures/" + svgName;
    const QByteArray svg = ReadAll(svgPath);
    QVERIFY(svg.contains("<svg"));
    QVERIFY(!svg.contains("<text"));
    const QImage drawn = DrawnByRsvg(svgPath);
    QVERIFY(!drawn.isNull());
    QVERIFY2(drawn.size() == png.size(), qPrintable(QString("%1x%2 against %3x%4")
                                                        .arg(drawn.width())
                                                        .arg(drawn.height())
                                                        .arg(png.width())
                                                        .arg(png.height())));
    const double mismatch = UnmatchedInk(AlphaInk(drawn), AlphaInk(png));
    QVERIFY2(mismatch < 0.15, qPrintable(QString::number(mismatch)));
    QStringList both{"签名.png", svgName};
    both.sort();
    QCOMPARE(Entries(home + "/Pictures"), both);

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
        QVERIFY(CopiedFromBoard(program, board));
        const QImage copied = QImage::fromData(ClipboardPng(), "PNG");
        QVERIFY(!copied.isNull());
        const double copyMismatch = MismatchWithBoard(program, board, copied);
        QVERIFY2(copyMismatch < 0.1, qPrintable(QString::number(copyMismatch)));

        const QString svgPath = dir_->filePath(QString("board%1.svg").arg(board));
        Choose(program, board, Item::SaveAs);
        ConfirmPath(program, svgPath);
        QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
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

// A signature written by hand: a drag across the pad of the built program, made the
// signature and saved; the saved ink runs as the hand did.
void SignatureUseTest::dragOnThePadIsSavedAsTheSignature() {
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    program.Key("ctrl+1");
    QVERIFY(program.WaitForWindow(kDesignTitle) != 0);
    // The signature's seven choices, 全部字体…, 自定义…, its two actions, then 手写….
    QStringList tabs(11, "Tab");
    program.Key(tabs.join(' ') + " space");
    const unsigned long padWindow = program.WaitForWindow(kPadTitle);
    QVERIFY2(padWindow != 0, "the pad did not open");
    const QPoint pad = program.ClientGeometry(padWindow).topLeft();

    // Down and to the right, 480 by 120 pixels, inside the pad of at least 720 × 240 at
    // the top of the dialog.
    const QPoint from = pad + QPoint(100, 60);
    const QPoint to = pad + QPoint(580, 180);
    const QImage before = program.Screenshot();
    Drag(program, from, to, 16);
    // The stroke comes on the screen along the whole way: near each point of it a pixel
    // turns clearly darker.
    const auto inkedAlongTheDrag = [&] {
        const QImage after = program.Screenshot();
        for (int tenth = 1; tenth <= 9; ++tenth) {
            const QPoint along = from + (to - from) * tenth / 10;
            bool inked = false;
            for (int dy = -4; dy <= 4 && !inked; ++dy)
                for (int dx = -4; dx <= 4 && !inked; ++dx) {
                    const QPoint at = along + QPoint(dx, dy);
                    inked = qGray(after.pixel(at)) < qGray(before.pixel(at)) - 60;
                }
            if (!inked) return false;
        }
        return true;
    };
    QTRY_VERIFY2(inkedAlongTheDrag(), "the stroke is not on the screen along the drag");

    // 用作签名 and 关闭 end the dialog's Tab order, which begins at the pad.
    program.Key("shift+Tab shift+Tab space");
    QVERIFY2(program.WaitForWindowsTitled(kPadTitle, 0), "用作签名 did not close the pad");
    // Back on 手写…, after 另存为….
    program.Key("shift+Tab space");
    const QString path = dir_->filePath("手写.png");
    ConfirmPath(program, path);
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(QFileInfo::exists(path));

    const QImage png(path, "PNG");
    QVERIFY(png.hasAlphaChannel());
    QVERIFY(TransparentShare(png) > 0.5);
    const InkGrid ink = AlphaInk(png);
    const QRect box = InkBox(ink);
    QVERIFY(!box.isEmpty());
    // As long and as steep as the drag: four times as wide as tall, with the pen's width.
    const double aspect = double(box.width()) / box.height();
    QVERIFY2(aspect > 2.8 && aspect < 5.2, qPrintable(QString::number(aspect)));
    // Its left end high, its right end low.
    const auto middleOfInk = [&ink, &box](int left) {
        double sum = 0, weight = 0;
        for (int x = left; x < left + box.width() / 10; ++x)
            for (int y = box.top(); y <= box.bottom(); ++y) {
                sum += double(y) * ink.At(x, y);
                weight += ink.At(x, y);
            }
        return weight > 0 ? sum / weight : -1;
    };
    const double leftEnd = middleOfInk(box.left());
    const double rightEnd = middleOfInk(box.right() + 1 - box.width() / 10);
    QVERIFY2(leftEnd >= 0 && rightEnd >= 0, "an end of the stroke has no ink");
    QVERIFY2(rightEnd - leftEnd > box.height() * 0.6,
             qPrintable(
                 QString("ends at %1 and %2 of %3").arg(leftEnd).arg(rightEnd).arg(box.height())));
    qInfo("drawn signature: %d x %d pixels, ink %d x %d", png.width(), png.height(), box.width(),
          box.height());

    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kDesignTitle));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

// Without a mouse: Ctrl and a board's number open the window on that board's style, Tab
// walks its choices top to bottom, and the saved file has the chosen ink.
void SignatureUseTest::keyboardAloneDesignsAndSavesABlueSignature() {
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    program.Key("ctrl+2");
    QVERIFY2(program.WaitForWindow(kDesignTitle) != 0, "the signature window did not open");
    // The style list, 全部字体…, the name, then the inks: black is chosen, blue is next to it.
    program.Key("Tab Tab Tab Right");
    // 自定义…, the size, the slant, the spacing, the ground, 复制, then 另存为….
    program.Key("Tab Tab Tab Tab Tab Tab Tab space");
    const QString path = dir_->filePath("蓝.png");
    ConfirmPath(program, path);
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(QFileInfo::exists(path));
    const QImage png(path, "PNG");
    QVERIFY(png.hasAlphaChannel());
    QVERIFY(TransparentShare(png) > 0.4);
    const QColor ink = MeanInk(png);
    QVERIFY2(ink.blue() > ink.red() + 60 && ink.blue() > ink.green() + 40, qPrintable(ink.name()));

    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kDesignTitle));
    // The grass style's name, as its board shows it once the window is gone.
    const double mismatch = MismatchWithBoard(program, 2, png);
    QVERIFY2(mismatch < 0.1, qPrintable(QString::number(mismatch)));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

// A long name is fitted smaller on its board, but its signature keeps the style's size.
void SignatureUseTest::longAndShortNamesAreCopiedAtTheSameHeight() {
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    QList<QImage> copies;
    for (const QString& name : {QString("Dadaz"), QString("Catherine Zeta-Jones")}) {
        TypeNames(program, "苏墨", name);
        QVERIFY(CopiedFromBoard(program, 5));
        copies.append(QImage::fromData(ClipboardPng(), "PNG"));
        QVERIFY(!copies.last().isNull());
    }
    const QRect shortInk = InkBox(AlphaInk(copies[0]));
    const QRect longInk = InkBox(AlphaInk(copies[1]));
    qInfo("Dadaz %d x %d, Catherine Zeta-Jones %d x %d pixels", copies[0].width(),
          copies[0].height(), copies[1].width(), copies[1].height());
    const double ratio = double(longInk.height()) / shortInk.height();
    QVERIFY2(ratio > 0.9 && ratio < 1.1, qPrintable(QString::number(ratio)));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

// A saved signature's name never lies about its content: a name with an extension of
// another type gets the chosen type's added.
void SignatureUseTest::savedTypeFollowsTheTypedName() {
    struct Row {
        QString typed;
        QString saved;
        QString type;
    };
    const QList<Row> rows = {
        {"a.png", "a.png", "png"},     {"b.svg", "b.svg", "svg"},   {"c.pdf", "c.pdf", "pdf"},
        {"d.jpg", "d.jpg.png", "png"}, {"v1.2", "v1.2.png", "png"}, {"e", "e.png", "png"},
        {"F.PDF", "F.PDF", "pdf"},     {"g.svg ", "g.svg ", "svg"},
    };
    ProgramUnderTest program(kProgram);
    QVERIFY(Start(program));
    QStringList expected;
    for (const Row& row : rows) {
        Choose(program, 1, Item::SaveAs);
        ConfirmPath(program, dir_->filePath(row.typed));
        QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
        const QString saved = dir_->filePath(row.saved);
        QTRY_VERIFY2(QFileInfo::exists(saved), qPrintable(row.typed));
        QCOMPARE(ContentType(ReadAll(saved)), row.type);
        expected.append(row.saved);
    }
    QStringList saved = Entries(dir_->path());
    saved.sort();
    expected.sort();
    QCOMPARE(saved, expected);
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

// The practice sheet from the signature window, by keyboard: a PDF of one A4 page of
// outlines, in the pictures folder the first time.
void SignatureUseTest::practiceSheetIsSavedAsOneA4Page() {
    ProgramUnderTest program(kProgram);
    QVERIFY(QDir(program.Home()).mkpath("Pictures"));
    const QString home = program.Home();
    program.SetEnvironment("XDG_CONFIG_HOME", home + "/.config");
    QVERIFY(Start(program));
    program.Key("ctrl+1");
    QVERIFY(program.WaitForWindow(kDesignTitle) != 0);
    // The signature's seven choices, 全部字体…, 自定义…, its two actions, 手写…, 加盖印章
    // and 印章…, the sheet's four options, 练习帖….
    QStringList tabs(18, "Tab");
    program.Key(tabs.join(' ') + " space");
    ConfirmPath(program, "练习", kSheetDialogTitle);
    QVERIFY(program.WaitForWindowsTitled(kSheetDialogTitle, 0));
    const QString path = home + "/Pictures/练习.pdf";
    QTRY_VERIFY(QFileInfo::exists(path));
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {path}));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts")), qPrintable(info));
    QCOMPARE(QString::fromUtf8(RunTool("pdffonts", {path})).split('\n', Qt::SkipEmptyParts).size(),
             2);
    QCOMPARE(Entries(home + "/Pictures"), QStringList{"练习.pdf"});
    // The window stays for more.
    QVERIFY(program.WaitForWindow(kDesignTitle) != 0);
    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kDesignTitle));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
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
    QVERIFY2(program.WaitForWindowsTitled(kDialogTitle, 2), "no question about the old file");
    program.Key("y");
    QVERIFY2(program.WaitForWindowsTitled(kFailureTitle, 1), "no warning of the failed save");
    QCOMPARE(ReadAll(path), QByteArray("old"));
    QCOMPARE(Entries(folder), QStringList{"签名.png"});
    program.Key("Return");
    QVERIFY(program.WaitForWindowsTitled(kFailureTitle, 0));

    // The program goes on: the same signature saves elsewhere.
    Choose(program, 1, Item::SaveAs);
    ConfirmPath(program, dir_->filePath("签名.png"));
    QVERIFY(program.WaitForWindowsTitled(kDialogTitle, 0));
    QTRY_VERIFY(QImage(dir_->filePath("签名.png"), "PNG").hasAlphaChannel());

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
    if (!RunningAsSuperuser())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(SignatureUseTest)
#include "test_signature_use.moc"
