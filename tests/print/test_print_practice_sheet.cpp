#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "modal_script.h"
#include "practice_sheet_use.h"
#include "program_fonts.h"
#include "run_tool.h"

// Printed through the real print dialog to real CUPS queues of a PDF printer, one whose
// default paper is A4 and one whose default is Letter (with-cups-pdf starts them): the
// dialog opens on the paper chosen for the sheet, and the page that comes out is the
// paper the dialog prints on, laid out for it. Read back with pdfinfo and pdftoppm.

namespace {

constexpr int kDotsPerInch = 30;

QImage Drawn(const QString& pdf) {
    const QString png = pdf + ".png";
    RunTool("pdftoppm", {"-r", QString::number(kDotsPerInch), "-png", "-singlefile", pdf, pdf});
    return QImage(png).convertToFormat(QImage::Format_Grayscale8);
}

// The share of pixels that differ plainly between two drawings of a page.
double Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96 ? 1 : 0;
    return double(differing) / (double(a.width()) * a.height());
}

}  // namespace

class PrintPracticeSheetTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void printsOnThePaperChosen_data();
    void printsOnThePaperChosen();

  private:
    QString out_;
};

void PrintPracticeSheetTest::initTestCase() {
    QVERIFY(SetUpProgramFonts() >= 6);
    out_ = qEnvironmentVariable("GLYPHORA_CUPS_PDF_OUT");
    QVERIFY2(!out_.isEmpty() && !qEnvironmentVariableIsEmpty("CUPS_SERVER"),
             "run under tests/print/with-cups-pdf");
}

void PrintPracticeSheetTest::printsOnThePaperChosen_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("chosen");     // in the window
    QTest::addColumn<bool>("settings");  // whether the user opens the page settings
    QTest::addColumn<int>("printedOn");  // what the user leaves there, or the chosen
    QTest::addColumn<QString>("points");
    const int a4 = QPageSize::A4;
    const int letter = QPageSize::Letter;
    const QString a4Points = "595 x 842 pts (A4)";
    const QString letterPoints = "612 x 792 pts (letter)";
    QTest::newRow("A4 on an A4 printer") << "pdfA4" << a4 << false << a4 << a4Points;
    QTest::newRow("Letter on an A4 printer")
        << "pdfA4" << letter << false << letter << letterPoints;
    QTest::newRow("A4 on a Letter printer") << "pdfLetter" << a4 << false << a4 << a4Points;
    QTest::newRow("Letter on a Letter printer")
        << "pdfLetter" << letter << false << letter << letterPoints;
    QTest::newRow("Letter on an A4 printer, settings seen")
        << "pdfA4" << letter << true << letter << letterPoints;
    QTest::newRow("A4 on a Letter printer, settings seen")
        << "pdfLetter" << a4 << true << a4 << a4Points;
    QTest::newRow("Letter, then A4 in the settings")
        << "pdfLetter" << letter << true << a4 << a4Points;
}

void PrintPracticeSheetTest::printsOnThePaperChosen() {
    QFETCH(QString, queue);
    QFETCH(int, chosen);
    QFETCH(bool, settings);
    QFETCH(int, printedOn);
    QFETCH(QString, points);
    QDir out(out_);
    for (const QString& old : out.entryList(QDir::Files))
        out.remove(old);

    PracticeSheetOptions options;
    options.paper = QPageSize::PageSizeId(chosen);
    const SignatureDesign design = DefaultDesign(0, QStringLiteral("欧阳 Nana"));
    int shown = -1;
    QTimer settingsWatch;
    settingsWatch.setInterval(50);
    ModalScript script(30000);
    script.On<QPrintDialog>([&](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>("printers");
        QVERIFY(printers != nullptr);
        const int index = printers->findText(queue);
        QVERIFY2(index >= 0, qPrintable(queue));
        printers->setCurrentIndex(index);
        if (!settings) {
            dialog->accept();
            return;
        }
        // The page settings open as a window of their own: read the paper they show,
        // leave the paper of the row, close them, then print.
        connect(&settingsWatch, &QTimer::timeout, dialog, [&, dialog] {
            QWidget* window = QApplication::activeModalWidget();
            auto* papers = window == nullptr || window == dialog
                               ? nullptr
                               : window->findChild<QComboBox*>("pageSizeCombo");
            if (papers == nullptr || !window->isVisible()) return;
            settingsWatch.stop();
            shown = papers->currentData().value<QPageSize>().id();
            for (int i = 0; i < papers->count(); ++i)
                if (papers->itemData(i).value<QPageSize>().id() == printedOn)
                    papers->setCurrentIndex(i);
            qobject_cast<QDialog*>(window)->accept();
            QTimer::singleShot(0, dialog, &QDialog::accept);
        });
        settingsWatch.start();
        auto* properties = dialog->findChild<QPushButton*>("properties");
        QVERIFY(properties != nullptr);
        QTimer::singleShot(0, properties, &QPushButton::click);
    });
    QVERIFY(PrintPracticeSheet(design, options, nullptr));
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    // The settings opened on the paper chosen, whatever the printer's own default.
    if (settings) QCOMPARE(shown, chosen);

    // The job goes through the server's filters to the PDF printer.
    QTRY_VERIFY_WITH_TIMEOUT(!out.entryList({"*.pdf"}, QDir::Files).isEmpty(), 60000);
    const QString printed = out.filePath(out.entryList({"*.pdf"}, QDir::Files).first());
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(RunTool("pdfinfo", {printed})).contains("Page size"),
                             10000);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {printed}));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(
        info.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(points))),
        qPrintable(info));

    // Laid out for that paper: the page is the sheet's own PDF on it.
    const QTemporaryDir dir;
    const PracticeSheet sheet(design, options, QPageSize(QPageSize::PageSizeId(printedOn)));
    const QString own = dir.filePath("own.pdf");
    WriteFile(own, PracticeSheetPdf(sheet));
    const double difference = Difference(Drawn(printed), Drawn(own));
    QVERIFY2(difference < 0.01, qPrintable(QString::number(difference)));
}

QTEST_MAIN(PrintPracticeSheetTest)
#include "test_print_practice_sheet.moc"
