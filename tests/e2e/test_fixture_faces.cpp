// The tests, the soak run and the benchmarks load the main window through a fixture; what
// they measure holds for the program only where the fixture draws as the program does,
// with the same faces. Each board of the started program, as the screen shows it, is
// compared with the same board loaded through the fixture, pixel for pixel.
#include <QtTest>

#include "drawing_board.h"
#include "main_window_fixture.h"
#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kBoards[] = {"画板1", "画板2", "画板3", "画板4", "画板5", "画板6"};
// Where the boards are in the main window's client area.
const QPoint kBoardPlaces[] = {{8, 64}, {224, 64}, {8, 176}, {224, 176}, {8, 288}, {224, 288}};

}  // namespace

class FixtureFacesTest : public QObject {
    Q_OBJECT

  private slots:
    void fixtureDrawsTheBoardsAsTheProgram();
};

void FixtureFacesTest::fixtureDrawsTheBoardsAsTheProgram() {
    ProgramUnderTest program(kProgram);
    QVERIFY(program.Start());
    const QPoint client =
        program.ClientGeometry(program.WaitForWindow("Glyphora  v3.0 官方正式版")).topLeft();
    const QImage shot = program.Screenshot().convertToFormat(QImage::Format_RGB32);
    program.Key("Escape");
    QVERIFY(program.WaitForExit());

    MainWindowFixture fixture;
    QVERIFY(fixture.window != nullptr);
    for (int i = 0; i < 6; ++i) {
        const QImage shown = shot.copy(QRect(client + kBoardPlaces[i], QSize(180, 100)));
        const QImage loaded = fixture.window->findChild<DrawingBoard*>(kBoards[i])
                                  ->Snapshot()
                                  .convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 180; ++x)
                differing += (shown.pixel(x, y) & 0xFFFFFF) != (loaded.pixel(x, y) & 0xFFFFFF);
        QVERIFY2(differing == 0,
                 qPrintable(QString("%1: %2 pixels differ").arg(kBoards[i]).arg(differing)));
    }
}

QTEST_MAIN(FixtureFacesTest)
#include "test_fixture_faces.moc"
