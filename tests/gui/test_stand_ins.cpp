#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

#include "bundled_fonts.h"
#include "drawing_board.h"
#include "font_renaming.h"
#include "glyph_faces.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "main_window_refs.h"
#include "shared_lists.h"
#include "web_strip.h"

namespace {

const QString kBoards[] = {"画板1", "画板2", "画板3", "画板4", "画板5", "画板6"};
const QString kStandIns[] = {"ZCOOL XiaoWei", "Liu Jian Mao Cao", "Long Cang",
                             "Zhi Mang Xing", "Dancing Script",   "Kaushan Script"};

// The board below its label, where the name is drawn.
QImage NameArea(DrawingBoard* board) {
    return board->Snapshot().copy(0, 24, 180, 76);
}

// True when every glyph of the text, in whichever face Qt takes it from, is a real glyph.
bool DrawnWithoutMissingGlyphs(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return !layout.glyphRuns().isEmpty();
}

}  // namespace

class StandInsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachStyleHasItsOwnStandIn();
    void installedFamilyIsUsedBeforeItsStandIn();
    void charactersAStandInLacksStillDraw();
    void labelsUseASongFace();
    void namesAreDrawnInTheirStylesFaces_data();
    void namesAreDrawnInTheirStylesFaces();
    void fourChineseBoardsDrawRareNamesInFourFaces();
    void scriptFacesKeepTheirKerning();

  private:
    DrawingBoard* Board(int i) const { return window_->findChild<DrawingBoard*>(kBoards[i - 1]); }
    // Types both names, previews, and answers which face draws each character of the
    // name on board i, as the board lays out its text.
    QStringList FacesOnBoard(int i, const QString& name);
    void Preview() { QTest::mouseClick(window_->findChild<QPushButton*>("按钮1"), Qt::LeftButton); }
    LoadedWindow* window_ = nullptr;
};

void StandInsTest::initTestCase() {
    for (const char* family :
         {"方正小篆体", "方正黄草简体", "方正硬笔行书简体", "琮翊签名体", "华文行楷", "华文隶书"})
        if (QFontDatabase::hasFamily(family)) QSKIP("a style family is installed on this machine");
    QCOMPARE(RegisterBundledFonts(), 7);
}

void StandInsTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
}

void StandInsTest::cleanup() {
    UnloadMainWindow();
}

void StandInsTest::eachStyleHasItsOwnStandIn() {
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(QFontInfo(Board(i)->CurrentFont()).family(), kStandIns[i - 1]);
    // No two boards look alike with the names the window starts with.
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            QVERIFY2(NameArea(Board(i)) != NameArea(Board(j)),
                     qPrintable(kBoards[i - 1] + " " + kBoards[j - 1]));
}

void StandInsTest::installedFamilyIsUsedBeforeItsStandIn() {
    QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int id =
        QFontDatabase::addApplicationFontFromData(FontWithFamily(file.readAll(), "方正小篆体"));
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"方正小篆体"});
    window_->findChild<QLineEdit*>("编辑框1")->setText("Dadaz");
    const QImage standIn = NameArea(Board(1));
    Preview();
    QCOMPARE(QFontInfo(Board(1)->CurrentFont()).family(), QString("方正小篆体"));
    QCOMPARE(QFontInfo(Board(2)->CurrentFont()).family(), kStandIns[1]);
    QVERIFY(NameArea(Board(1)) != standIn);
    QFontDatabase::removeApplicationFont(id);
}

void StandInsTest::charactersAStandInLacksStillDraw() {
    // 䶮 and 𠀀 lie outside the simplified-Chinese sets the stand-ins cover.
    const QString rare = QStringLiteral("䶮𠀀苏");
    for (int i = 1; i <= 6; ++i)
        QVERIFY2(DrawnWithoutMissingGlyphs(Board(i)->CurrentFont(), rare),
                 qPrintable(kBoards[i - 1]));
    window_->findChild<QLineEdit*>("编辑框1")->setText(rare);
    Preview();
    QVERIFY(NameArea(Board(1)) != QImage(180, 76, QImage::Format_RGB32));
}

void StandInsTest::labelsUseASongFace() {
    DrawingBoard probe(nullptr, 10, 10, 0xFFFFFF, 0);
    probe.SetFontFamily(Text::FromUtf8("宋体"));
    const QString face = QFontInfo(probe.CurrentFont()).family();
    QVERIFY2(face == "宋体" || face == "SimSun" || face == "Noto Serif CJK SC" ||
                 face == "AR PL UMing CN",
             qPrintable(face));
}

QStringList StandInsTest::FacesOnBoard(int i, const QString& name) {
    window_->findChild<QLineEdit*>("编辑框1")->setText(name);
    window_->findChild<QLineEdit*>("编辑框2")->setText(name);
    Preview();
    return FacesOfCharacters(Board(i)->CurrentFont(), name);
}

void StandInsTest::namesAreDrawnInTheirStylesFaces_data() {
    const QString xiaoWei = "ZCOOL XiaoWei", cao = "Liu Jian Mao Cao", longCang = "Long Cang",
                  zhi = "Zhi Mang Xing", ma = "Ma Shan Zheng", kai = "LXGW WenKai",
                  song = "Noto Serif CJK SC", dancing = "Dancing Script",
                  kaushan = "Kaushan Script";
    // For each board, the face of each character of the name, spaces left out; one face
    // stands for every character, an empty list for a board not checked character by
    // character (a Latin name on a Chinese board).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QStringList>>("faces");
    // Characters that only the whole faces have, not their simplified-Chinese subsets.
    for (const char* name : {"仉芄岈", "劢卮犰", "钋钌迕"})
        QTest::newRow(name) << QString::fromUtf8(name)
                            << QList<QStringList>{{xiaoWei}, {cao}, {longCang}, {zhi}, {ma}, {kai}};
    // Given-name characters that no stand-in has: Song for the seal, Kai for the brushes.
    QTest::newRow("李玥祎") << QString("李玥祎")
                            << QList<QStringList>{{xiaoWei, song, song}, {cao, kai, kai},
                                                  {longCang, kai, kai},  {zhi, kai, kai},
                                                  {ma, kai, kai},        {kai}};
    QTest::newRow("王堃") << QString("王堃")
                          << QList<QStringList>{{xiaoWei, song}, {cao, kai}, {longCang, kai},
                                                {zhi, kai},      {ma, kai},  {kai}};
    QTest::newRow("张喆") << QString("张喆")
                          << QList<QStringList>{{xiaoWei, song}, {cao, kai}, {longCang, kai},
                                                {zhi, kai},      {ma, kai},  {kai}};
    // A traditional name: no stand-in has it.
    QTest::newRow("張偉") << QString("張偉")
                          << QList<QStringList>{{song}, {kai}, {kai}, {kai}, {kai}, {kai}};
    // Latin Extended-A and Vietnamese: each script face has, or borrows from the other.
    QTest::newRow("Łukasz Dvořák")
        << QString("Łukasz Dvořák") << QList<QStringList>{{}, {}, {}, {}, {dancing}, {kaushan}};
    QTest::newRow("Zoë Łódź") << QString("Zoë Łódź")
                              << QList<QStringList>{{}, {}, {}, {}, {dancing}, {kaushan}};
    QStringList nguyen(9, kaushan);
    nguyen[4] = nguyen[8] = dancing;  // ễ and ị: Kaushan Script has no Vietnamese letters
    QTest::newRow("Nguyễn Thị") << QString("Nguyễn Thị")
                                << QList<QStringList>{{}, {}, {}, {}, {dancing}, nguyen};
    // Beyond every face of the style kinds: the rarest Song face, never a box.
    QTest::newRow("䶮𠀀") << QString("䶮𠀀")
                          << QList<QStringList>{{song, "HanaMinA"}, {kai, "HanaMinA"},
                                                {kai, "HanaMinA"},  {kai, "HanaMinA"},
                                                {kai, "HanaMinA"},  {kai, "HanaMinA"}};
}

void StandInsTest::namesAreDrawnInTheirStylesFaces() {
    QFETCH(QString, name);
    QFETCH(QList<QStringList>, faces);
    // Calligraphic, Song and script faces: whatever a board draws comes from these.
    const QStringList nearInKind = {
        "ZCOOL XiaoWei", "Liu Jian Mao Cao", "Long Cang",      "Zhi Mang Xing",     "Ma Shan Zheng",
        "LXGW WenKai",   "Dancing Script",   "Kaushan Script", "Noto Serif CJK SC", "HanaMinA",
        "HanaMinB",      "AR PL UMing CN",   "AR PL UKai CN"};
    for (int i = 1; i <= 6; ++i) {
        QStringList drawn = FacesOnBoard(i, name);
        QCOMPARE(drawn.size(), name.toUcs4().size());
        for (qsizetype at = name.toUcs4().size() - 1; at >= 0; --at)
            if (name.toUcs4()[at] == ' ') drawn.removeAt(at);
        const QString where = kBoards[i - 1] + ": " + drawn.join(", ");
        for (const QString& face : drawn)
            QVERIFY2(nearInKind.contains(face), qPrintable(where));
        QStringList expected = faces[i - 1];
        if (expected.isEmpty()) continue;
        if (expected.size() == 1) expected = QStringList(drawn.size(), expected[0]);
        QVERIFY2(drawn == expected, qPrintable(where));
    }
}

void StandInsTest::fourChineseBoardsDrawRareNamesInFourFaces() {
    QSet<QString> boardFaces;
    for (int i = 1; i <= 4; ++i) {
        const QStringList drawn = FacesOnBoard(i, "仉芄岈");
        QCOMPARE(QSet<QString>(drawn.cbegin(), drawn.cend()).size(), 1);
        boardFaces += drawn[0];
    }
    QCOMPARE(boardFaces.size(), 4);
    QVERIFY(FacesOfCharacters(Board(1)->CurrentFont(), QString()).isEmpty());
}

void StandInsTest::scriptFacesKeepTheirKerning() {
    // Putting the pieces together keeps each script face's layout tables: the name is
    // laid out with its kerning, not as the sum of its letters' advances.
    for (int i : {5, 6}) {
        const QFontMetricsF metrics(Board(i)->CurrentFont());
        const QString name = "Dadaz";
        qreal letters = 0;
        for (QChar letter : name)
            letters += metrics.horizontalAdvance(letter);
        QVERIFY2(!qFuzzyCompare(metrics.horizontalAdvance(name), letters),
                 qPrintable(kBoards[i - 1]));
    }
}

QTEST_MAIN(StandInsTest)
#include "test_stand_ins.moc"
