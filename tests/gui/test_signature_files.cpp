#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "modal_script.h"
#include "practice_sheet_use.h"
#include "program_fonts.h"
#include "run_tool.h"
#include "signature_drawing.h"
#include "signature_naming.h"
#include "signature_save_dialogs.h"
#include "signature_use.h"

// Needs rsvg-convert and pdftoppm, to open the saved files as other programs do.

namespace {

constexpr std::size_t kGrass = 1;
constexpr std::size_t kFirstEnglish = 4;

// The size of the picture that a reader draws from a file at 300 dots per inch; empty when
// it cannot open it.
QSize DrawnSize(const QString& path) {
    int exitCode = -1;
    QByteArray png;
    if (path.endsWith(".svg")) {
        png = RunTool("rsvg-convert", {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", path},
                      &exitCode);
    } else if (path.endsWith(".pdf")) {
        const QString out = path + "-drawn";
        RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", path, out}, &exitCode);
        png = ReadAll(out + ".png");
    } else {
        png = ReadAll(path);
        exitCode = 0;
    }
    return exitCode == 0 ? QImage::fromData(png, "PNG").size() : QSize();
}

QString Hostile(std::initializer_list<char16_t> units) {
    QString text;
    for (char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

}  // namespace

// Names a user can type, saved through the real save dialogs: each file opens in a reader
// of another program, and the dialog offered a name the file system takes.
class SignatureFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void hostileNamesAreSavedWhole_data();
    void hostileNamesAreSavedWhole();
    void aSignatureThatCannotBeMadeLeavesTheOldFile();

  private:
    QTemporaryDir dir_;
    QWidget owner_;
};

void SignatureFilesTest::initTestCase() {
    QVERIFY(SetUpProgramFonts() >= 6);
    QVERIFY(dir_.isValid());
    owner_.resize(200, 100);
    owner_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner_));
    owner_.activateWindow();
    QTRY_VERIFY(owner_.isActiveWindow());
}

void SignatureFilesTest::hostileNamesAreSavedWhole_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("name");
    // The file name the signature's dialog offers, before its ".png".
    QTest::addColumn<QString>("offered");
    QTest::newRow("markup") << qulonglong(kFirstEnglish) << "Tom & Jerry <b>\"x\"</b>"
                            << "Tom & Jerry <b>\"x\"<_b> 英文签（Dancing Script）";
    QTest::newRow("control characters")
        << qulonglong(kFirstEnglish) << Hostile({u'J', 0x1, u'o', 0x1B, u'e', 0xFFFF})
        << "Joe 英文签（Dancing Script）";
    QTest::newRow("lone surrogates")
        << qulonglong(kGrass) << Hostile({0x82CF, 0xD800, 0x58A8, 0xDC00}) << "苏墨 草书签";
    QTest::newRow("right to left, a slash")
        << qulonglong(kFirstEnglish) << Hostile({0x202E, u'A', u'C', u'/', u'D', u'C', 0x200F})
        << Hostile({0x202E, u'A', u'C', u'_', u'D', u'C', 0x200F}) + " 英文签（Dancing Script）";
    QTest::newRow("a hidden name") << qulonglong(kFirstEnglish) << "..Dadaz"
                                   << "Dadaz 英文签（Dancing Script）";
}

void SignatureFilesTest::hostileNamesAreSavedWhole() {
    QFETCH(qulonglong, style);
    QFETCH(QString, name);
    QFETCH(QString, offered);
    QObject keeper;
    SignatureSaveDialogs dialogs(&keeper);
    const SignatureDesign design = DefaultDesign(style, name);
    const SignatureDrawing drawing(design);
    const QString base = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    for (const char* type : {"svg", "pdf", "png"}) {
        const QString path = base + "." + type;
        QString shown;
        ModalScript script;
        script.OnFileDialog([&](QFileDialog* dialog) {
            shown = NameField(dialog);
            TypeNameAndConfirm(dialog, path);
        });
        QVERIFY(SaveSignature(drawing, dialogs.Signature(), &owner_));
        QVERIFY2(script.Finished(), qPrintable(script.Failure()));
        // The first dialog offers the name; later ones the same name in the last folder.
        QCOMPARE(QFileInfo(shown).fileName(), offered + ".png");
        QCOMPARE(DrawnSize(path), drawing.PixelSize());
    }

    const QString sheetPath = base + "-sheet.pdf";
    QString shown;
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        shown = NameField(dialog);
        TypeNameAndConfirm(dialog, sheetPath);
    });
    QVERIFY(SavePracticeSheet(design, PracticeSheetOptions{}, dialogs.Sheet(), &owner_));
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    const QString person = offered.chopped(StyleLabel(style).size() + 1);
    QCOMPARE(shown, person + " 练习帖.pdf");
    // An A4 page at 300 dots per inch, 3507.9 pixels tall.
    const QSize page = DrawnSize(sheetPath);
    QCOMPARE(page.width(), 2480);
    QVERIFY2(qAbs(page.height() - 3508) <= 1, qPrintable(QString::number(page.height())));
}

void SignatureFilesTest::aSignatureThatCannotBeMadeLeavesTheOldFile() {
    // Far too wide for any picture: nothing can be written, and the old file stays.
    const SignatureDrawing drawing(DefaultDesign(kGrass, QString(40000, u'墨')));
    QObject keeper;
    SignatureSaveDialogs dialogs(&keeper);
    for (const char* type : {"png", "svg", "pdf"}) {
        const QString path = dir_.filePath(QStringLiteral("old.%1").arg(type));
        WriteFile(path, "old");
        QString warning;
        ModalScript script;
        script.OnFileDialog([&](QFileDialog* dialog) { TypeNameAndConfirm(dialog, path); })
            .OnMessageBox(
                [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); })
            .OnMessageBox([&](QMessageBox* box) {
                warning = box->windowTitle() + "\n" + box->text();
                box->button(QMessageBox::Ok)->click();
            });
        QVERIFY(!SaveSignature(drawing, dialogs.Signature(), &owner_));
        QVERIFY2(script.Finished(), qPrintable(script.Failure()));
        QVERIFY2(warning.startsWith("保存签名\n"), qPrintable(warning));
        QCOMPARE(ReadAll(path), QByteArray("old"));
    }
}

QTEST_MAIN(SignatureFilesTest)
#include "test_signature_files.moc"
