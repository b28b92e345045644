#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <algorithm>

#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
// Centres of controls in the main window's client area.
constexpr QPoint kChineseName(80 + 60, 8 + 10);
constexpr QPoint kLatinName(272 + 68, 8 + 10);
constexpr QPoint kPreviewButton(80 + 48, 35 + 12);

// The horizontal extent of what is drawn below the label (white on black) on each of
// the six boards, left to right and top to bottom; empty where nothing is.
QList<QPair<int, int>> InkOnBoards(const QImage& shot, QPoint client) {
    QList<QPair<int, int>> extents;
    for (int row : {64, 176, 288})
        for (int column : {8, 224}) {
            const QPoint board = client + QPoint(column, row);
            int left = 180, right = -1;
            for (int y = 24; y < 100; ++y)
                for (int x = 0; x < 180; ++x)
                    if ((shot.pixel(board.x() + x, board.y() + y) & 0xFFFFFF) != 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            extents.append({left, right});
        }
    return extents;
}

// Whether every board shows one narrow thing, as an X.
bool ShowsAnX(const QList<QPair<int, int>>& extents) {
    return std::all_of(extents.begin(), extents.end(), [](const QPair<int, int>& ink) {
        return ink.second >= ink.first && ink.second - ink.first < 50;
    });
}

// The middle of what each board shows, or -1 for nothing.
QList<double> Centres(const QList<QPair<int, int>>& extents) {
    QList<double> centres;
    for (const auto& [left, right] : extents)
        centres.append(right >= left ? (left + right + 1) / 2.0 : -1);
    return centres;
}

}  // namespace

// The names as a user gives them to the built program.
class NamesTest : public QObject {
    Q_OBJECT

  private slots:
    void pastedFortyThousandCharactersAreCentredWhole();
};

// In the long name the X is drawn at the smallest size and the lone X at the style's: their
// ink stands off their advances' centres by a few pixels more or less.
constexpr double kSideBearings = 4;

// The edit boxes have no length limit: 20,000 spaces, an X and 20,000 spaces pasted into
// both names put the X where a lone X stands, at the centre of every board. Cut at 32,767
// characters, the name would lack 7,234 spaces on the right and the X would be far off.
void NamesTest::pastedFortyThousandCharactersAreCentredWhole() {
    ProgramUnderTest program(kProgram);
    QVERIFY(program.Start());
    const QPoint client = program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();
    auto previewWith = [&](const QString& name) {
        QGuiApplication::clipboard()->setText(name);
        for (QPoint box : {kChineseName, kLatinName}) {
            program.Click(client + box);
            program.Key("ctrl+a");
            program.Key("ctrl+v");
        }
        program.Click(client + kPreviewButton);
    };

    previewWith("X");
    QTRY_VERIFY(ShowsAnX(InkOnBoards(program.Screenshot(), client)));
    const QList<double> alone = Centres(InkOnBoards(program.Screenshot(), client));

    const QString spaces(20000, u' ');
    previewWith(spaces + "X" + spaces);
    auto centredAsAlone = [&] {
        const QList<QPair<int, int>> extents = InkOnBoards(program.Screenshot(), client);
        if (!ShowsAnX(extents)) return false;
        const QList<double> centres = Centres(extents);
        for (qsizetype i = 0; i < centres.size(); ++i)
            if (std::abs(centres[i] - alone[i]) > kSideBearings) return false;
        return true;
    };
    QTRY_VERIFY2(
        centredAsAlone(),
        qPrintable(QString("lone X at %1, in the long name at %2")
                       .arg(QDebug::toString(alone))
                       .arg(QDebug::toString(Centres(InkOnBoards(program.Screenshot(), client))))));
    for (double centre : alone)
        QVERIFY(std::abs(centre - 90) <= 8);

    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

QTEST_MAIN(NamesTest)
#include "test_names.moc"
