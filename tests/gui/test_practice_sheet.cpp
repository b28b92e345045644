#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "practice_sheet.h"
#include "practice_sheet_use.h"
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
    void guidesFollowTheNamesScript_data();
    void guidesFollowTheNamesScript();
    void longNamesGoOnToTheNextRow_data();
    void longNamesGoOnToTheNextRow();
    void pastOnePageTheMostCharactersAreSaid_data();
    void pastOnePageTheMostCharactersAreSaid();
    void headingOnTheBlocksEdgeNamingTheFace();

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
    QTest::newRow("A4") << int(QPageSize::A4) << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << int(QPageSize::Letter) << "612 x 792 pts (letter)";
}

void PracticeSheetTest::onePageOfTheChosenPaper() {
    QFETCH(int, paper);
    QFETCH(QString, points);
    PracticeSheetOptions options;
    options.paper = QPageSize::PageSizeId(paper);
    const PracticeSheet sheet(DefaultDesign(kGrass, "欧阳娜娜"), options);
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
    const PracticeSheet sheet(design, options);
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
    const PracticeSheet sheet(design, options);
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

// Cells for Han characters, four lines for other letters, whatever the style; a mixed
// name part by part on one row, its letters on one baseline.
void PracticeSheetTest::guidesFollowTheNamesScript_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cells");  // of one copy
    QTest::addColumn<bool>("lines");
    QTest::newRow("Latin on a Chinese style") << qulonglong(kSeal) << "Dadaz" << 0 << true;
    QTest::newRow("Chinese on an English style")
        << qulonglong(kFirstEnglish) << "欧阳娜娜" << 4 << false;
    QTest::newRow("mixed on a Chinese style") << qulonglong(kGrass) << "李 Nana" << 1 << true;
    QTest::newRow("mixed on an English style")
        << qulonglong(kSecondEnglish) << "Nana欧阳" << 2 << true;
    QTest::newRow("Greek and Cyrillic") << qulonglong(kSeal) << "Αλέξης Иван" << 0 << true;
    QTest::newRow("a middle dot stays in cells")
        << qulonglong(kSeal) << "爱新觉罗·溥仪" << 7 << false;
}

void PracticeSheetTest::guidesFollowTheNamesScript() {
    QFETCH(qulonglong, style);
    QFETCH(QString, name);
    QFETCH(int, cells);
    QFETCH(bool, lines);
    const PracticeSheet sheet(DefaultDesign(style, name), {});
    QVERIFY(!sheet.IsNull());
    QCOMPARE(sheet.Lines().size(), 1);
    QCOMPARE(sheet.HasCells(), cells > 0);
    QCOMPARE(sheet.HasLines(), lines);
    const SheetRow& model = sheet.Rows()[0];
    QCOMPARE(model.cells.size(), qsizetype(cells * sheet.CopiesPerRow()));
    if (cells > 0) QCOMPARE(sheet.CellMillimetres(), kChineseCellMillimetres);
    if (lines) QCOMPARE(sheet.XHeightMillimetres(), kLatinXHeightMillimetres);
    const QImage page = Drawn(sheet, QString::fromLatin1(QTest::currentDataTag()).remove(' '));
    QVERIFY(!page.isNull());
    // Every cell in the row's band, and the lines around the cells, never through them.
    for (const QRectF& cell : model.cells)
        QVERIFY(model.band.adjusted(-0.01, -0.01, 0.01, 0.01).contains(cell));
    for (const auto& [from, to] : sheet.GuideSpans(model))
        for (const QRectF& cell : model.cells)
            QVERIFY(to <= cell.left() + 0.01 || from >= cell.right() - 0.01);
    if (!lines) return;
    // The x-height line drawn red along the letters, and not inside any cell.
    const int y = Pixels(sheet.GuideLines(model)[1]);
    for (const QRectF& cell : model.cells) {
        const QRect inside = PixelRect(cell).adjusted(2, 0, -2, 0);
        int red = 0;
        for (int x = inside.left(); x <= inside.right(); ++x)
            red += IsReddish(page.pixel(x, y)) && IsReddish(page.pixel(x, y + 1)) ? 1 : 0;
        QVERIFY2(red < inside.width() / 4, qPrintable(QString::number(red)));
    }
    // One baseline for the letters: the ink of a model row's letters stands on it, short
    // letters (a, z) included, none lifted off the line.
    if (name == "Dadaz") {
        const QList<qreal> guide = sheet.GuideLines(model);
        const QRect band = PixelRect(model.band);
        for (int copy = 0; copy < sheet.CopiesPerRow(); ++copy) {
            const InkGrid ink = GreyInk(page, band);
            QVERIFY(ink.Total() > 0);
        }
        // Columns of ink whose lowest point is near the baseline: every letter has one.
        int columnsOnBaseline = 0;
        int columnsWithInk = 0;
        for (int x = band.left(); x <= band.right(); ++x) {
            int lowest = -1;
            for (int yy = band.top(); yy <= band.bottom(); ++yy)
                if (IsGreyInk(page.pixel(x, yy)) && qGray(page.pixel(x, yy)) < 128) lowest = yy;
            if (lowest < 0) continue;
            ++columnsWithInk;
            columnsOnBaseline += qAbs(lowest - Pixels(guide[2])) <= 2 ? 1 : 0;
        }
        QVERIFY2(columnsOnBaseline > columnsWithInk / 3,
                 qPrintable(QString("%1 of %2").arg(columnsOnBaseline).arg(columnsWithInk)));
    }
}

// Cells of at least 12 mm and an x-height of at least 4 mm: a longer name goes on to the
// next row, between characters, between words, or inside a word too long alone; every
// practice row repeats the same breaks, and nothing passes the margins.
void PracticeSheetTest::longNamesGoOnToTheNextRow_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QStringList>("lines");  // where the name breaks; empty: check words
    QTest::newRow("30 Chinese characters")
        << qulonglong(kSeal) << QString("欧阳娜娜诸葛孔明爱新觉罗溥仪王小明").repeated(2).left(30)
        << 0 << QStringList{"欧阳娜娜诸葛孔明爱新觉罗溥仪王", "小明欧阳娜娜诸葛孔明爱新觉罗溥"};
    QTest::newRow("40 characters, 米字格")
        << qulonglong(kGrass) << QString("欧阳娜娜诸葛孔明爱新觉罗溥仪王小明").repeated(3).left(40)
        << 0 << QStringList{};
    QTest::newRow("50 Latin letters at +50 %")
        << qulonglong(kFirstEnglish) << "Maximilian Alexander Featherstonehaugh Wolfeschle" << 50
        << QStringList{};
    QTest::newRow("one word too long alone")
        << qulonglong(kSecondEnglish) << "Wolfeschlegelsteinhausenbergerdorffvoralternwaren" << 0
        << QStringList{};
    QTest::newRow("mixed, long") << qulonglong(kSeal)
                                 << "欧阳娜娜 Maximilian Alexander 诸葛孔明 Featherstonehaugh" << 0
                                 << QStringList{};
}

void PracticeSheetTest::longNamesGoOnToTheNextRow() {
    QFETCH(qulonglong, style);
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QStringList, lines);
    SignatureDesign design = DefaultDesign(style, name);
    design.spacingPercent = spacing;
    PracticeSheetOptions options;
    options.guides = CellGuides::Mi;
    options.tracing = TracingLook::Hollow;
    const PracticeSheet sheet(design, options);
    QVERIFY(!sheet.IsNull());
    qInfo("%s: cells %.1f mm, x-height %.1f mm, %lld lines", QTest::currentDataTag(),
          sheet.CellMillimetres(), sheet.XHeightMillimetres(), qint64(sheet.Lines().size()));
    QVERIFY(sheet.Lines().size() > 1);
    QCOMPARE(sheet.CopiesPerRow(), 1);
    if (sheet.HasCells()) QVERIFY(sheet.CellMillimetres() >= kSmallestCellMillimetres);
    if (sheet.HasLines()) QVERIFY(sheet.XHeightMillimetres() >= kSmallestXHeightMillimetres);
    if (!lines.isEmpty()) QCOMPARE(sheet.Lines(), lines);
    // Nothing lost or added at the breaks: words whole unless one alone is too long.
    const QString joined = sheet.Lines().join(' ');
    if (!name.contains(' ')) {
        QCOMPARE(sheet.Lines().join(QString()), name);
    } else {
        QCOMPARE(joined.simplified().remove(' '), QString(name).remove(' '));
        // A word broken across lines only at a line's end, and only one that alone is
        // wider than a line (so longer than the whole line it ends).
        const QStringList words = name.split(' ', Qt::SkipEmptyParts);
        QString carried;
        for (const QString& line : sheet.Lines()) {
            QStringList tokens = line.split(' ', Qt::SkipEmptyParts);
            if (!carried.isEmpty()) tokens.first().prepend(carried);
            carried.clear();
            for (qsizetype t = 0; t < tokens.size(); ++t) {
                const bool latin = tokens[t].contains(QRegularExpression("[A-Za-z]"));
                if (!latin || words.contains(tokens[t])) continue;
                QVERIFY2(t == tokens.size() - 1 && tokens.size() == 1, qPrintable(line));
                carried = tokens[t];
            }
        }
        QVERIFY(carried.isEmpty());
    }
    // Each practice row holds the lines in order, with the same cells at the same places.
    const QList<SheetRow>& rows = sheet.Rows();
    const qsizetype count = sheet.Lines().size();
    QVERIFY(rows.size() >= count * kLeastPracticeRows);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].line, int(i % count));
        QCOMPARE(rows[i].practice, int(i / count));
        const SheetRow& first = rows[i % count];
        QCOMPARE(rows[i].cells.size(), first.cells.size());
        for (qsizetype c = 0; c < first.cells.size(); ++c)
            QCOMPARE(rows[i].cells[c].left(), first.cells[c].left());
    }
    const QImage page = Drawn(sheet, QString::fromLatin1(QTest::currentDataTag()).remove(' '));
    QVERIFY(!page.isNull());
    const QRect content = PixelRect(sheet.Content()).adjusted(-1, -1, 1, 1);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!content.contains(x, y))
                QVERIFY2(qGray(page.pixel(x, y)) > 250,
                         qPrintable(QString("%1, %2").arg(x).arg(y)));
    // Each line of the model has writing, the tracing rows fainter than it.
    for (qsizetype line = 0; line < count; ++line) {
        const InkGrid model = GreyInk(page, PixelRect(rows[line].band));
        const InkGrid traced = GreyInk(page, PixelRect(rows[count + line].band));
        QCOMPARE(rows[count + line].kind, SheetRow::Kind::Tracing);
        QVERIFY(model.Total() > 0);
        QVERIFY(traced.Total() > 0);
        QVERIFY(traced.Total() < model.Total());
    }
}

// Past one page: the sheet says so with the most characters the page holds, N; the first
// N characters of the name make a sheet, N + 1 do not.
void PracticeSheetTest::pastOnePageTheMostCharactersAreSaid_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("name");
    const QString chinese = QString("欧阳娜娜诸葛孔明爱新觉罗溥仪王小明司马相如").repeated(10);
    const QString latin = QString("Maximilian Alexander Featherstonehaugh ").repeated(6);
    for (std::size_t style = 0; style < 6; ++style)
        for (int paper : {int(QPageSize::A4), int(QPageSize::Letter)}) {
            const QString row =
                QString("style %1 %2").arg(style).arg(paper == QPageSize::A4 ? "A4" : "Letter");
            QTest::newRow(qPrintable(row))
                << qulonglong(style) << paper << (style < kFirstEnglish ? chinese : latin);
        }
    QTest::newRow("a thousand characters")
        << qulonglong(kSeal) << int(QPageSize::A4) << QString(1000, QChar(u'墨'));
}

void PracticeSheetTest::pastOnePageTheMostCharactersAreSaid() {
    QFETCH(qulonglong, style);
    QFETCH(int, paper);
    QFETCH(QString, name);
    PracticeSheetOptions options;
    options.paper = QPageSize::PageSizeId(paper);
    const QPageSize page(options.paper);
    SignatureDesign design = DefaultDesign(style, name);
    QCOMPARE(PracticeSheet(design, options).Fit(), SheetFit::TooLong);
    QVERIFY(PracticeSheetPdf(PracticeSheet(design, options)).isEmpty());
    const int most = MostCharactersOnOnePage(design, options, page);
    QVERIFY(most > 0);
    const QString problem = PracticeSheetProblem(design, options, page);
    QVERIFY2(problem.contains(QString("名字太长，一页写不下：最多 %1 个字").arg(most)),
             qPrintable(problem));
    // The first `most` characters fit, one more does not.
    QString fits;
    int counted = 0;
    for (const QChar character : name) {
        if (!character.isSpace() && counted == most) break;
        fits += character;
        counted += character.isSpace() ? 0 : 1;
    }
    design.name = fits;
    const PracticeSheet sheet(design, options);
    QCOMPARE(sheet.Fit(), SheetFit::Fits);
    qInfo("%s: at most %d characters, cells %.1f mm, x-height %.1f mm, %lld lines: %s",
          QTest::currentDataTag(), most, sheet.CellMillimetres(), sheet.XHeightMillimetres(),
          qint64(sheet.Lines().size()), qPrintable(fits.simplified()));
    design.name = name.left(fits.size() + 1);
    if (design.name.back().isSpace()) design.name = name.left(fits.size() + 2);
    QCOMPARE(PracticeSheet(design, options).Fit(), SheetFit::TooLong);
    // Empty names are said apart.
    for (const QString& empty : {QString(), QString("   ")}) {
        design.name = empty;
        QCOMPARE(PracticeSheet(design, options).Fit(), SheetFit::NoName);
        QVERIFY(PracticeSheetProblem(design, options, page).contains("姓名是空的"));
    }
}

// The heading starts at the grid block's left edge, on the page as in the layout, and
// names the face that draws each English style, so their sheets differ.
void PracticeSheetTest::headingOnTheBlocksEdgeNamingTheFace() {
    QStringList headings;
    for (std::size_t style : {kSeal, kFirstEnglish, kSecondEnglish}) {
        const PracticeSheet sheet(DefaultDesign(style, style == kSeal ? "欧阳娜娜" : "Nana"), {});
        QVERIFY(!sheet.IsNull());
        QVERIFY(qAbs(sheet.HeadingBox().left() - sheet.Block().left()) < 0.05);
        const QImage page = Drawn(sheet, QString("heading%1").arg(style));
        QVERIFY(!page.isNull());
        // The heading's first dark column and the guides' first red column.
        auto firstColumn = [&](const QRect& area, auto isInk) {
            for (int x = area.left(); x <= area.right(); ++x)
                for (int y = area.top(); y <= area.bottom(); ++y)
                    if (isInk(page.pixel(x, y))) return x;
            return -1;
        };
        const int heading = firstColumn(PixelRect(sheet.HeadingBox()).adjusted(-20, -1, 0, 1),
                                        [](QRgb p) { return qGray(p) < 160; });
        const int guides = firstColumn(PixelRect(sheet.Rows().last().band).adjusted(-20, 0, 0, 0),
                                       [](QRgb p) { return IsReddish(p); });
        QVERIFY2(qAbs(heading - guides) <= 1,
                 qPrintable(QString("%1, %2").arg(heading).arg(guides)));
        headings.append(sheet.HeadingText());
    }
    QVERIFY2(headings[1].contains("英文签（Dancing Script）"), qPrintable(headings[1]));
    QVERIFY2(headings[2].contains("英文签（Kaushan Script）"), qPrintable(headings[2]));
    QVERIFY2(headings[0].contains("篆体签") && !headings[0].contains("（"),
             qPrintable(headings[0]));
}

QTEST_MAIN(PracticeSheetTest)
#include "test_practice_sheet.moc"
