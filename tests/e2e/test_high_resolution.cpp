// The built program on a screen with two device pixels to each of the window's pixels
// (QT_SCALE_FACTOR=2): the boards are drawn at the screen's resolution, and the picture
// it saves is the one saved on a screen of ordinary resolution, byte for byte.
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kDialogTitle = QStringLiteral("另存为");
constexpr qsizetype kPictureSize = 54 + 3 * 360 * 300;
// Centres of controls and the top-left corners of the boards, in the main window's
// client area as its table gives them.
constexpr QPoint kChineseName(80 + 60, 8 + 10);
constexpr QPoint kLatinName(272 + 68, 8 + 10);
constexpr QPoint kPreviewButton(80 + 48, 35 + 12);
constexpr QPoint kSaveButton(200 + 48, 35 + 12);
constexpr QPoint kBoards[] = {{8, 64}, {224, 64}, {8, 176}, {224, 176}, {8, 288}, {224, 288}};

// Two-by-two blocks of device pixels, aligned to the board's pixels, that are not of one
// colour: none where a board of 1x pixels is blown up.
int FineBlocks(const QImage& board) {
    int fine = 0;
    for (int y = 0; y + 1 < board.height(); y += 2)
        for (int x = 0; x + 1 < board.width(); x += 2) {
            const QRgb p = board.pixel(x, y);
            fine += board.pixel(x + 1, y) != p || board.pixel(x, y + 1) != p ||
                    board.pixel(x + 1, y + 1) != p;
        }
    return fine;
}

// The smallest rectangle holding everything drawn on a board's black background.
QRect Ink(const QImage& board) {
    QRect ink;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if ((board.pixel(x, y) & 0xFFFFFF) != 0) ink |= QRect(x, y, 1, 1);
    return ink;
}

bool IsPicture(const QByteArray& bytes) {
    return bytes.size() == kPictureSize && bytes.startsWith("BM");
}

}  // namespace

class HighResolutionTest : public QObject {
    Q_OBJECT

  private slots:
    void savedPictureIsTheSameAtEitherRatio();

  private:
    // Runs the program at `ratio`, previews the names and saves the picture to `path`;
    // returns the screenshot of the window taken after the preview.
    QImage PreviewAndSave(int ratio, const QString& path);

    QTemporaryDir dir_;
};

QImage HighResolutionTest::PreviewAndSave(int ratio, const QString& path) {
    ProgramUnderTest program(kProgram);
    program.SetEnvironment("QT_SCALE_FACTOR", QString::number(ratio));
    if (!program.Start()) return {};
    const QPoint client = program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();
    // A Chinese name shrunk a little, a Latin one shrunk below the size from which names
    // are drawn unhinted.
    for (const auto& [box, name] : {std::pair(kChineseName, QString("诸葛孔明")),
                                    std::pair(kLatinName, QString("Małgorzata Nguyễn Thị Minh"))}) {
        QGuiApplication::clipboard()->setText(name);
        program.Click(client + box * ratio);
        program.Key("ctrl+a");
        program.Key("ctrl+v");
    }
    program.Click(client + kPreviewButton * ratio);
    const QImage shot = program.Screenshot().copy(QRect(client, QSize(415, 556) * ratio));

    program.Click(client + kSaveButton * ratio);
    if (!program.WaitForWindow(kDialogTitle)) return {};
    QGuiApplication::clipboard()->setText(path);
    program.Key("ctrl+a");
    program.Key("ctrl+v");
    program.Key("Return");
    if (!program.WaitForWindowGone(kDialogTitle)) return {};
    QDeadlineTimer deadline(10000);
    while (!IsPicture(ReadAll(path)) && !deadline.hasExpired())
        QTest::qWait(50);  // between reads of the file
    program.Key("Escape");
    if (!program.WaitForExit()) return {};
    return shot;
}

void HighResolutionTest::savedPictureIsTheSameAtEitherRatio() {
    const QImage ordinary = PreviewAndSave(1, dir_.filePath("1.bmp"));
    QVERIFY(!ordinary.isNull());
    const QImage fine = PreviewAndSave(2, dir_.filePath("2.bmp"));
    QVERIFY(!fine.isNull());
    QVERIFY(IsPicture(ReadAll(dir_.filePath("1.bmp"))));
    QVERIFY2(ReadAll(dir_.filePath("1.bmp")) == ReadAll(dir_.filePath("2.bmp")),
             "the pictures saved at ratios 1 and 2 differ");
    for (const QPoint& corner : kBoards) {
        const QImage board = fine.copy(QRect(corner * 2, QSize(360, 200)));
        const QString where = QString("board at %1,%2").arg(corner.x()).arg(corner.y());
        // Every stroke's edge is drawn in device pixels: hundreds of blocks are not of
        // one colour, where a blown-up board has none.
        QVERIFY2(FineBlocks(board) > 200, qPrintable(where));
        // The same drawing as at ratio 1, in the same place.
        const QRect fineInk = Ink(board);
        const QRect ordinaryInk = Ink(ordinary.copy(QRect(corner, QSize(180, 100))));
        for (const auto& [at2, at1] : {std::pair(fineInk.left(), ordinaryInk.left()),
                                       std::pair(fineInk.top(), ordinaryInk.top()),
                                       std::pair(fineInk.right(), ordinaryInk.right()),
                                       std::pair(fineInk.bottom(), ordinaryInk.bottom())})
            QVERIFY2(std::abs(at2 / 2 - at1) <= 2, qPrintable(where));
    }
}

QTEST_MAIN(HighResolutionTest)
#include "test_high_resolution.moc"
