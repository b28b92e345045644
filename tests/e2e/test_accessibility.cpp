#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <algorithm>
#include <tuple>

#include "accessibility_bus.h"
#include "program_under_test.h"

namespace {

using Node = AccessibilityBus::Node;

// AT-SPI's role of a picture.
constexpr uint kImage = 27;
const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
// Centres of controls in the main window's client area.
constexpr QPoint kChineseName(80 + 60, 8 + 10);
constexpr QPoint kLatinName(272 + 68, 8 + 10);
constexpr QPoint kPreviewButton(80 + 48, 35 + 12);

// The pictures of the tree, in a fixed order.
QList<Node> Pictures(const QList<Node>& objects) {
    QList<Node> pictures;
    for (const Node& node : objects)
        if (node.role == kImage) pictures.append(node);
    std::sort(pictures.begin(), pictures.end(), [](const Node& a, const Node& b) {
        return std::tie(a.name, a.description) < std::tie(b.name, b.description);
    });
    return pictures;
}

// What a screen reader should find: the six boards named by their style and described by
// the name they show, and the hidden composition board, unnamed and not shown.
QList<Node> Expected(const QString& chinese, const QString& latin) {
    QList<Node> expected = {{kImage, "", "", false}};
    for (const char* label : {"篆体签", "草书签", "行书签", "艺术签"})
        expected.append({kImage, label, chinese, true});
    for (int board = 5; board <= 6; ++board)
        expected.append({kImage, "英文签", latin, true});
    std::sort(expected.begin(), expected.end(), [](const Node& a, const Node& b) {
        return std::tie(a.name, a.description) < std::tie(b.name, b.description);
    });
    return expected;
}

}  // namespace

// The preview boards as a screen reader reads them over AT-SPI, from the built program.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void boardsAreNamedAndDescribedBeforeAndAfterAPreview();
    void boardMenuOpensFromTheReaderAndCopiesTheSignature();
    void signatureWindowNamesEveryControl();

  private:
    std::unique_ptr<AccessibilityBus> bus_;
};

void AccessibilityTest::initTestCase() {
    bus_ = std::make_unique<AccessibilityBus>();
    QVERIFY2(bus_->Failure().isEmpty(), qPrintable(bus_->Failure()));
}

void AccessibilityTest::boardsAreNamedAndDescribedBeforeAndAfterAPreview() {
    ProgramUnderTest program(kProgram);
    // As on a desktop where a screen reader runs.
    program.SetEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QVERIFY(program.Start());
    const QPoint client = program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();

    QTRY_COMPARE_WITH_TIMEOUT(Pictures(bus_->Objects()), Expected("苏墨", "Dadaz"), 20000);

    for (const auto& [where, name] :
         {std::pair{kChineseName, QString("王小明 𠀀")}, std::pair{kLatinName, QString("Wang")}}) {
        program.Click(client + where);
        program.Key("ctrl+a");
        QGuiApplication::clipboard()->setText(name);
        program.Key("ctrl+v");
    }
    // Typing alone changes nothing; the preview does.
    QCOMPARE(Pictures(bus_->Objects()), Expected("苏墨", "Dadaz"));
    program.Click(client + kPreviewButton);
    QTRY_COMPARE_WITH_TIMEOUT(Pictures(bus_->Objects()), Expected("王小明 𠀀", "Wang"), 20000);

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

// Needs xclip, to read the clipboard from another process.
void AccessibilityTest::boardMenuOpensFromTheReaderAndCopiesTheSignature() {
    ProgramUnderTest program(kProgram);
    program.SetEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QVERIFY(program.Start());
    program.WaitForWindow(kMainTitle);
    QTRY_COMPARE_WITH_TIMEOUT(Pictures(bus_->Objects()), Expected("苏墨", "Dadaz"), 20000);

    QVERIFY(bus_->DoAction("草书签", "menu"));
    // The menu is up once the program has handled the request: its first item copies.
    QVERIFY(program.Sync());
    program.Key("Down Return");
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            QProcess xclip;
            xclip.start("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"});
            xclip.waitForFinished(10000);
            return xclip.readAllStandardOutput().contains("image/png");
        }(),
        15000);

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

// Every control of the signature window has a name a screen reader can say: the ink and
// the ground as choices of their own, not hidden in a list.
void AccessibilityTest::signatureWindowNamesEveryControl() {
    ProgramUnderTest program(kProgram);
    program.SetEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QVERIFY(program.Start());
    program.WaitForWindow(kMainTitle);
    program.Key("ctrl+1");
    QVERIFY(program.WaitForWindow("设计签名") != 0);

    // AT-SPI's roles of the controls.
    constexpr uint kCheckBox = 7, kComboBox = 11, kPushButton = 43, kRadioButton = 44,
                   kSpinButton = 52, kText = 61, kEntry = 79;
    // A list is named by its chosen entry; the reader takes "样式：" from the label that
    // names it.
    const QList<std::pair<uint, QString>> expected = {
        {kComboBox, "1 篆体签"},  {kPushButton, "全部字体"}, {kRadioButton, "黑"},
        {kRadioButton, "蓝"},     {kRadioButton, "红"},      {kPushButton, "自定义…"},
        {kSpinButton, "高度"},    {kSpinButton, "倾斜"},     {kSpinButton, "字距"},
        {kRadioButton, "透明"},   {kRadioButton, "白色"},    {kPushButton, "复制"},
        {kPushButton, "另存为…"}, {kPushButton, "手写…"},    {kCheckBox, "加盖印章"},
        {kPushButton, "印章"},    {kPushButton, "练习帖…"},  {kPushButton, "打印…"},
        {kPushButton, "关闭"},
    };
    QList<Node> objects;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            objects = bus_->Objects();
            return std::any_of(objects.begin(), objects.end(),
                               [](const Node& node) { return node.name == "另存为…"; });
        }(),
        20000);
    for (const auto& [expectedRole, expectedName] : expected) {
        const uint role = expectedRole;
        const QString name = expectedName;
        QVERIFY2(std::any_of(objects.begin(), objects.end(),
                             [&](const Node& node) {
                                 return node.role == role && node.name == name && node.showing;
                             }),
                 qPrintable(name));
    }
    const bool namedEntry = std::any_of(objects.begin(), objects.end(), [](const Node& node) {
        return (node.role == kText || node.role == kEntry) && node.name == "姓名";
    });
    QVERIFY(namedEntry);
    QVERIFY(std::any_of(objects.begin(), objects.end(),
                        [](const Node& node) { return node.name == "签名预览"; }));
    // No control of these kinds goes unnamed, in either window.
    for (const Node& node : objects)
        if (QList<uint>{kComboBox, kPushButton, kRadioButton, kSpinButton}.contains(node.role))
            QVERIFY2(!node.name.isEmpty(), qPrintable(QString::number(node.role)));

    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone("设计签名"));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
