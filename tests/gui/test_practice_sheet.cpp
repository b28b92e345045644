#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "practice_sheet.h"
#include "program_fonts.h"
#include "run_tool.h"
#include "signature_drawing.h"
#include "signature_shape.h"

// Needs pdfinfo, pdffonts and pdftoppm (poppler): the sheet is checked on its page as
// another program draws it.

namespace {

constexpr std::size_t kSeal = 0;
constexpr std::size_t kGrass = 1;
constexpr std::size_t kFirstEnglish = 4;
constexpr std::size_t kSecondEnglish = 5;
// The page is drawn at this many dots per inch for the checks.
constexpr int kDotsPerInch = 100;

// Millimetres on the page to pixels of its drawing.
int Pixels(qreal millimetres) {
    return int(std::lround(millimetres * kDotsPerInch / 25.4));
}

QRect PixelRect(const QRectF& millimetres) {
    return QRect(QPoint(Pixels(millimetres.left()), Pixels(millimetres.top())),
                 QPoint(Pixels(millimetres.right()) - 1, Pixels(millimetres.bottom()) - 1));
}

// Grey ink of the writing, told apart from the red guides: a pixel without colour.
bool IsGreyInk(QRgb pixel) {
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low < 12 && qGray(pixel) < 240;
}

bool IsReddish(QRgb pixel) {
    return qRed(pixel) - qGreen(pixel) > 25 && qRed(pixel) - qBlue(pixel) > 25;
}

// The grey writing of one area of the page, as ink 0 to 255; guides count as none.
InkGrid GreyInk(const QImage& page, const QRect& area) {
    InkGrid grid{area.width(), area.height(), {}};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            grid.ink.push_back(IsGreyInk(pixel) ? 255 - qGray(pixel) : 0);
        }
    return grid;
}

// The mean grey of the strongly inked pixels of an area: darker is lower.
double MeanGrey(const QImage& page, const QRect& area) {
    long long sum = 0;
    long long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsGreyInk(page.pixel(x, y))) {
                sum += qGray(page.pixel(x, y));
                ++count;
            }
    return count == 0 ? 255 : double(sum) / double(count);
}

}  // namespace

// The practice sheet laid out on its paper and written as a PDF, checked on the page that
// poppler draws from it.
class PracticeSheetTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void onePageOfTheChosenPaper_data();
    void onePageOfTheChosenPaper();
    void chineseModelTracingAndMiCells();
    void englishFourLinesFromTheFacesMetrics();
    void longNamesAreMadeSmallerNeverCut_data();
    void longNamesAreMadeSmallerNeverCut();
    void namesWithoutASheet();

  private:
    // The sheet's PDF drawn by pdftoppm; checks the page's size in points too.
    QImage Drawn(const PracticeSheet& sheet, const QString& name);

    QTemporaryDir dir_;
};

void PracticeSheetTest::initTestCase() {
    QVERIFY(SetUpProgramFonts() >= 6);
    QVERIFY(dir_.isValid());
}

QImage PracticeSheetTest::Drawn(const PracticeSheet& sheet, const QString& name) {
    const QString pdf = dir_.filePath(name + ".pdf");
    const QByteArray bytes = PracticeSheetPdf(sheet);
    WriteFile(pdf, bytes);
    RunTool("pdftoppm",
            {"-r", QString::number(kDotsPerInch), "-png", "-singlefile", pdf, dir_.filePath(name)});
    const QImage page(dir_.filePath(name + ".png"));
    const QSize expected(Pixels(sheet.PageMillimetres().width()),
                         Pixels(sheet.PageMillimetres().height()));
    if (qAbs(page.width() - expected.width()) > 1 || qAbs(page.height() - expected.height()) > 1)
        return {};
    return page.convertToFormat(QImage::Format_RGB32);
}

void PracticeSheetTest::onePageOfTheChosenPaper_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("points");
    QTest::newRow("A4") << int(SheetPaper::A4) << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << int(SheetPaper::Letter) << "612 x 792 pts (letter)";
}

void PracticeSheetTest::onePageOfTheChosenPaper() {
    QFETCH(int, paper);
    QFETCH(QString, points);
    PracticeSheetOptions options;
    options.paper = SheetPaper(paper);
    const PracticeSheet sheet(DefaultDesign(kGrass, "欧阳娜娜"), options,
                              PaperMillimetres(options.paper));
    QVERIFY(!sheet.IsNull());
    const QString pdf = dir_.filePath(QString("paper%1.pdf").arg(paper));
    const QByteArray bytes = PracticeSheetPdf(sheet);
    qInfo("%lld bytes, cells of %.1f mm, %d copies a row, %lld rows", qint64(bytes.size()),
          sheet.CellMillimetres(), sheet.CopiesPerRow(), qint64(sheet.Rows().size()));
    WriteFile(pdf, bytes);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(
        info.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(points))),
        qPrintable(info));
    // Outlines only: no font in the file.
    QCOMPARE(QString::fromUtf8(RunTool("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts).size(),
             2);
}

void PracticeSheetTest::chineseModelTracingAndMiCells() {
    SignatureDesign design = DefaultDesign(kGrass, "欧阳娜娜");
    design.ink = kBlackInk;
    PracticeSheetOptions options;
    options.guides = CellGuides::Mi;
    const PracticeSheet sheet(design, options, PaperMillimetres(SheetPaper::A4));
    QVERIFY(!sheet.IsNull());
    // A cell a hand writes in.
    QCOMPARE(sheet.CellMillimetres(), kChineseCellMillimetres);
    const QList<SheetRow>& rows = sheet.Rows();
    QVERIFY(rows.size() >= 2 + kTracingRows);
    const QImage page = Drawn(sheet, "chinese");
    QVERIFY(!page.isNull());

    // The model: each character in its cell, with the shape of its own signature.
    const SheetRow& model = rows[0];
    QCOMPARE(model.kind, SheetRow::Kind::Model);
    QCOMPARE(model.cells.size(), qsizetype(4 * sheet.CopiesPerRow()));
    const QString characters = "欧阳娜娜";
    for (int i = 0; i < 4; ++i) {
        const QRect cell = PixelRect(model.cells[i]);
        const InkGrid ink = GreyInk(page, cell);
        QVERIFY2(ink.Total() > 0, qPrintable(QString::number(i)));
        const QImage own = SignatureDrawing(DefaultDesign(kGrass, characters.mid(i, 1))).Image();
        const double mismatch =
            ShapeMismatch(AlphaInkScaledToHeight(own, InkBox(ink).height()), ink);
        QVERIFY2(mismatch < 0.2, qPrintable(QString("%1: %2").arg(i).arg(mismatch)));
    }
    // Nothing written between the cells of the row: the cells sit where the characters are.
    const QRect band = PixelRect(model.band);
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            if (!IsGreyInk(page.pixel(x, y)) || qGray(page.pixel(x, y)) > 160) continue;
            const QPointF at((x + 0.5) * 25.4 / kDotsPerInch, (y + 0.5) * 25.4 / kDotsPerInch);
            QVERIFY2(std::any_of(model.cells.begin(), model.cells.end(),
                                 [&](const QRectF& cell) { return cell.contains(at); }),
                     qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
        }

    // The tracing rows: lighter than the model, and lighter row by row.
    double grey = MeanGrey(page, band);
    for (int row = 1; row <= kTracingRows; ++row) {
        QCOMPARE(rows[row].kind, SheetRow::Kind::Tracing);
        const double lighter = MeanGrey(page, PixelRect(rows[row].band));
        QVERIFY2(lighter > grey + 15,
                 qPrintable(QString("row %1: %2 after %3").arg(row).arg(lighter).arg(grey)));
        grey = lighter;
    }
    // Then cells with their 米 lines alone: red along both diagonals, no writing.
    const SheetRow& empty = rows[kTracingRows + 1];
    QCOMPARE(empty.kind, SheetRow::Kind::Guides);
    QVERIFY(GreyInk(page, PixelRect(empty.band)).Total() == 0);
    const QRectF cell = empty.cells[1];
    for (const QPointF& along : {cell.topLeft() + QPointF(cell.width() / 4, cell.height() / 4),
                                 cell.topRight() + QPointF(-cell.width() / 4, cell.height() / 4)}) {
        const QPoint at(Pixels(along.x()), Pixels(along.y()));
        bool red = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                red = red || IsReddish(page.pixel(at + QPoint(dx, dy)));
        QVERIFY2(red, qPrintable(QString("%1, %2").arg(at.x()).arg(at.y())));
    }
}

void PracticeSheetTest::englishFourLinesFromTheFacesMetrics() {
    const SignatureDesign design = DefaultDesign(kFirstEnglish, "Dadaz");
    PracticeSheetOptions options;
    options.tracing = TracingLook::Hollow;
    const PracticeSheet sheet(design, options, PaperMillimetres(SheetPaper::A4));
    QVERIFY(!sheet.IsNull());
    QCOMPARE(sheet.XHeightMillimetres(), kLatinXHeightMillimetres);
    const QImage page = Drawn(sheet, "english");
    QVERIFY(!page.isNull());
    const QList<SheetRow>& rows = sheet.Rows();
    const SheetRow& empty = rows[kTracingRows + 1];
    const QList<qreal> lines = sheet.GuideLines(empty);
    QCOMPARE(lines.size(), 4);
    // The four lines, each a red line across the row where the face's metrics put it,
    // and no other between them; the x-height line is dashed.
    const QRect band = PixelRect(empty.band);
    auto redShare = [&](int y) {
        int red = 0;
        for (int x = band.left(); x <= band.right(); ++x)
            red += IsReddish(page.pixel(x, y)) ? 1 : 0;
        return double(red) / band.width();
    };
    for (int i = 0; i < 4; ++i) {
        const int y = Pixels(lines[i]);
        const double share = std::max({redShare(y - 1), redShare(y), redShare(y + 1)});
        QVERIFY2(share > (i == 1 ? 0.3 : 0.9),
                 qPrintable(QString("line %1: %2").arg(i).arg(share)));
    }
    for (int y = Pixels(lines[2]) + 3; y < Pixels(lines[3]) - 2; ++y)
        QVERIFY(redShare(y) < 0.1);
    QCOMPARE(Pixels(lines[2] - lines[1]), Pixels(kLatinXHeightMillimetres));

    // The model in ink, with the signature's shape; the hollow tracing rows outlined.
    const QImage own = SignatureDrawing(design).Image();
    const QRectF first(rows[0].band.left(), rows[0].band.top(),
                       rows[0].band.width() / sheet.CopiesPerRow(), rows[0].band.height());
    const InkGrid ink = GreyInk(page, PixelRect(first));
    const double mismatch = ShapeMismatch(AlphaInkScaledToHeight(own, InkBox(ink).height()), ink);
    QVERIFY2(mismatch < 0.2, qPrintable(QString::number(mismatch)));
    const InkGrid traced = GreyInk(page, PixelRect(rows[1].band));
    const InkGrid modelInk = GreyInk(page, PixelRect(rows[0].band));
    QVERIFY(traced.Total() > 0);
    QVERIFY(traced.Total() < modelInk.Total() / 2);
}

void PracticeSheetTest::longNamesAreMadeSmallerNeverCut_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("30 Chinese characters")
        << qulonglong(kSeal) << QString("欧阳娜娜诸葛孔明爱新觉罗溥仪王小明").repeated(2).left(30);
    QTest::newRow("30 Latin letters")
        << qulonglong(kSecondEnglish) << "Maximilian Alexander Featherst";
    QTest::newRow("50 Latin letters")
        << qulonglong(kFirstEnglish) << "Maximilian Alexander Featherstonehaugh-Wolfeschle";
}

void PracticeSheetTest::longNamesAreMadeSmallerNeverCut() {
    QFETCH(qulonglong, style);
    QFETCH(QString, name);
    const PracticeSheet sheet(DefaultDesign(style, name), {}, PaperMillimetres(SheetPaper::A4));
    QVERIFY(!sheet.IsNull());
    QCOMPARE(sheet.CopiesPerRow(), 1);
    const QImage page = Drawn(sheet, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(!page.isNull());
    // Nothing outside the margins.
    const QRect content = PixelRect(sheet.Content()).adjusted(-1, -1, 1, 1);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!content.contains(x, y))
                QVERIFY2(qGray(page.pixel(x, y)) > 250,
                         qPrintable(QString("%1, %2").arg(x).arg(y)));
    const SheetRow& model = sheet.Rows()[0];
    if (sheet.Chinese()) {
        qInfo("cells of %.1f mm", sheet.CellMillimetres());
        QCOMPARE(model.cells.size(), qsizetype(30));
        for (const QRectF& cell : model.cells)
            QVERIFY(GreyInk(page, PixelRect(cell)).Total() > 0);
        return;
    }
    // The whole name, as its own signature has it.
    qInfo("x-height %.2f mm", sheet.XHeightMillimetres());
    QVERIFY(sheet.XHeightMillimetres() <= kLatinXHeightMillimetres);
    const InkGrid ink = GreyInk(page, PixelRect(model.band));
    const QImage own = SignatureDrawing(DefaultDesign(style, name)).Image();
    const double mismatch = ShapeMismatch(AlphaInkScaledToHeight(own, InkBox(ink).height()), ink);
    QVERIFY2(mismatch < 0.25, qPrintable(QString::number(mismatch)));
}

void PracticeSheetTest::namesWithoutASheet() {
    for (const QString& name : {QString(), QString("  "), QString(1000, QChar(u'墨'))}) {
        const PracticeSheet sheet(DefaultDesign(kSeal, name), {}, PaperMillimetres(SheetPaper::A4));
        QVERIFY(sheet.IsNull());
        QVERIFY(PracticeSheetPdf(sheet).isEmpty());
    }
}

QTEST_MAIN(PracticeSheetTest)
#include "test_practice_sheet.moc"
