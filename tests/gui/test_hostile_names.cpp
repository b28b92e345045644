#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "drawing_board.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "main_window_refs.h"
#include "shared_lists.h"
#include "text.h"
#include "web_strip.h"

// Whatever a person types or pastes into the two names reaches the boards as it was
// pasted and gives a drawing, never a crash or a hang; a name with nothing to draw leaves
// the boards blank but for their labels. The time each preview took is printed for the
// record.
class HostileNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void anyNameDraws_data();
    void anyNameDraws();

  private:
    LoadedWindow* window_ = nullptr;
};

void HostileNamesTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
}

void HostileNamesTest::cleanup() {
    UnloadMainWindow();
}

void HostileNamesTest::anyNameDraws_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inks");  // whether the name leaves ink below the label
    QTest::newRow("0 characters") << QString() << false;
    QTest::newRow("1 character") << QString("苏") << true;
    QTest::newRow("10,000 characters") << QString("苏墨").repeated(5000) << true;
    QTest::newRow("1,000,000 characters") << QString("Dadaz").repeated(200000) << true;
    QTest::newRow("a million CJK characters, wider than Qt measures")
        << QString("苏").repeated(1000000) << true;
    QTest::newRow("control characters") << QString("苏\x01\x02\x07墨\x1b") << true;
    QTest::newRow("tabs and line breaks") << QString("苏\t墨\r\n王\n小\r明") << true;
    QTest::newRow("right to left") << QString("محمد דוד") << true;
    QTest::newRow("mixed directions") << QString("苏墨 محمد Dadaz ‮abc‬") << true;
    QTest::newRow("combining marks") << QString("e\u0301\u0302\u0303\u0304\u0305a\u20DD") << true;
    QTest::newRow("stacked combining marks")
        << QString("a") + QString(QChar(0x0301)).repeated(5000) << true;
    QTest::newRow("emoji sequences")
        << QString("👨‍👩‍👧‍👦🏳️‍🌈👍🏽🇨🇳") << true;
    QTest::newRow("outside the BMP") << QString("𠀀𠀁𪚥𝒜") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "苏" << true;
    // Drawn from whichever face has them, or as the boxes of missing characters.
    QTest::newRow("private use and non-characters") << QString("\uE000\uF8FF\uFFFE\uFFFF") << true;
    QTest::newRow("only spaces") << QString("   ") << false;
}

void HostileNamesTest::anyNameDraws() {
    QFETCH(QString, name);
    QFETCH(bool, inks);
    QHash<QString, QString> pasted;
    for (const char* edit : {"编辑框1", "编辑框2"}) {
        auto* box = window_->findChild<QLineEdit*>(edit);
        box->clear();
        QApplication::clipboard()->setText(name);
        box->setFocus();
        box->paste();
        pasted[edit] = box->text();
    }
    // Only a toolkit's own clean-up of line breaks and the like may change a name: no
    // length limit cuts it.
    if (!name.contains(QRegularExpression("[\\x00-\\x1f]")))
        QCOMPARE(pasted["编辑框1"].size(), name.size());
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(window_->findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    qInfo("preview took %lld ms", timer.elapsed());
    // Board 1 shows the Chinese name, board 5 the Latin one: each as it was pasted (in the
    // program's own text, where a lone surrogate cannot stay), and inked below its label
    // exactly when the name has something to draw. The window starts with names on every
    // board, so a board that was not cleared shows ink.
    for (const auto& [boardName, edit] :
         {std::pair<const char*, const char*>{"画板1", "编辑框1"}, {"画板5", "编辑框2"}}) {
        const DrawingBoard* board = window_->findChild<DrawingBoard*>(boardName);
        QVERIFY2(board->accessibleDescription() == Text::FromQString(pasted[edit]).ToQString(),
                 boardName);
        const QImage shot = board->Snapshot();
        const QRgb back = shot.pixel(0, 99) & 0xFFFFFF;
        bool inked = false;
        for (int y = 30; y < shot.height() && !inked; ++y)
            for (int x = 0; x < shot.width() && !inked; ++x)
                inked = (shot.pixel(x, y) & 0xFFFFFF) != back;
        QVERIFY2(inked == inks, boardName);
    }
}

QTEST_MAIN(HostileNamesTest)
#include "test_hostile_names.moc"
