// The toolkit's save dialog and its replace question, as a screen reader reads them over
// AT-SPI, in a program started with the C locale: Chinese, as the program's own texts.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "accessibility_bus.h"
#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kDialogTitle = QStringLiteral("另存为");
// The centre of 按钮2 "保存图片" in the main window's client area.
constexpr QPoint kSaveButton(200 + 48, 35 + 12);

// The English texts of the toolkit's dialog and question.
const QStringList kEnglish = {
    "Save As", "Look in:", "File name:", "Files of type:", "Save", "Cancel", "Yes", "No"};

// The names of every object on the bus, as a screen reader says them: without the "&"
// that marks a shortcut.
QStringList Names(AccessibilityBus& bus) {
    QStringList names;
    for (const AccessibilityBus::Node& node : bus.Objects())
        if (!node.name.isEmpty()) names.append(QString(node.name).remove('&'));
    return names;
}

// Which of `expected` are missing from `names`, and which English texts are there.
QString Mismatch(const QStringList& names, const QStringList& expected) {
    QStringList wrong;
    for (const QString& text : expected)
        if (!names.contains(text)) wrong.append("missing " + text);
    for (const QString& text : kEnglish)
        if (names.contains(text)) wrong.append("English " + text);
    return wrong.join(", ");
}

}  // namespace

class DialogLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void saveDialogAndQuestionSpeakChinese();

  private:
    std::unique_ptr<AccessibilityBus> bus_;
};

void DialogLanguageTest::initTestCase() {
    bus_ = std::make_unique<AccessibilityBus>();
    QVERIFY2(bus_->Failure().isEmpty(), qPrintable(bus_->Failure()));
}

void DialogLanguageTest::saveDialogAndQuestionSpeakChinese() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath("signature.bmp");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    ProgramUnderTest program(kProgram);
    program.SetEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // A user whose locale names no language at all.
    program.SetEnvironment("LANG", "C");
    program.SetEnvironment("LC_ALL", "C");
    program.SetEnvironment("LANGUAGE", "");
    QVERIFY(program.Start(kMainTitle));
    const QPoint client = program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();

    program.Click(client + kSaveButton);
    QVERIFY2(program.WaitForWindow(kDialogTitle) != 0, "no save dialog titled 另存为");
    const QStringList dialog = {"查找范围：", "文件名称(N)：", "文件类型：", "保存(S)", "取消"};
    QTRY_VERIFY2_WITH_TIMEOUT(Mismatch(Names(*bus_), dialog).isEmpty(),
                              qPrintable(Mismatch(Names(*bus_), dialog)), 20000);

    // An existing file: the dialog asks before replacing it, in a window of the same title.
    QGuiApplication::clipboard()->setText(existing);
    program.Key("ctrl+a");
    program.Key("ctrl+v");
    program.Key("Return");
    QTRY_COMPARE_WITH_TIMEOUT(int(program.WindowsTitled(kDialogTitle).size()), 2, 10000);
    QVERIFY(program.Sync());
    const QStringList question = {"是(Y)", "否(N)"};
    QTRY_VERIFY2_WITH_TIMEOUT(Mismatch(Names(*bus_), question).isEmpty(),
                              qPrintable(Mismatch(Names(*bus_), question)), 20000);

    // "No" keeps the file and returns to the dialog; Esc closes it and then the program.
    program.Key("n");
    QTRY_COMPARE_WITH_TIMEOUT(int(program.WindowsTitled(kDialogTitle).size()), 1, 10000);
    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kDialogTitle));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

QTEST_MAIN(DialogLanguageTest)
#include "test_dialog_language.moc"
