// The faces a user installed in their own font folder are among the cards of "全部字体",
// each shown only when it has every character of the name, found by its Chinese and its
// English family name and by the keyboard, and a chosen one draws the signature. The test
// runs with a HOME of its own, set before the application reads the font configuration.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRawFont>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtTest>

#include "all_faces_dialog.h"
#include "card_name_picture.h"
#include "cmap_characters.h"
#include "family_cards.h"
#include "files_on_disk.h"
#include "font_renaming.h"
#include "modal_script.h"
#include "name_families.h"
#include "practice_sheet.h"
#include "program_fonts.h"
#include "signature_design.h"
#include "signature_drawing.h"
#include "signature_window.h"

namespace {

// A Chinese brush face and a Latin script face, copied from the program's stand-ins
// under names of their own.
const QString kBrush = QStringLiteral("Glyphora Test Brush");
const QString kBrushChinese = QStringLiteral("测试行书");
const QString kBrushSource = QStringLiteral("Zhi Mang Xing");
const QString kScript = QStringLiteral("Glyphora Test Script");

QTemporaryDir* home = nullptr;

// Copies the faces into HOME/.local/share/fonts, where a desktop user installs theirs.
bool InstallUserFaces() {
    const QString fonts = home->filePath(".local/share/fonts");
    if (!QDir().mkpath(fonts)) return false;
    const QDir bundled(QStringLiteral(GLYPHORA_FONTS_DIR));
    const QByteArray brush =
        FontWithFamily(ReadAll(bundled.filePath("zhi-mang-xing.ttf")), kBrush, kBrushChinese);
    const QByteArray script =
        FontWithFamily(ReadAll(bundled.filePath("dancing-script.ttf")), kScript);
    if (brush.isEmpty() || script.isEmpty()) return false;
    QFile a(fonts + "/test-brush.ttf");
    QFile b(fonts + "/test-script.ttf");
    return a.open(QIODevice::WriteOnly) && a.write(brush) == brush.size() &&
           b.open(QIODevice::WriteOnly) && b.write(script) == script.size();
}

QStringList Families(const NameFamilies& families) {
    QStringList names;
    for (const NameFamily& family : families.writing)
        names.append(family.family);
    return names;
}

// Two pictures of one size whose coverage differs by no more than a faint shade anywhere.
bool SameShape(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 40) return false;
    return true;
}

QStringList ShownCards(QListView* cards) {
    QStringList shown;
    for (int row = 0; row < cards->model()->rowCount(); ++row)
        shown.append(cards->model()->index(row, 0).data().toString());
    return shown;
}

}  // namespace

class AllFacesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void familiesHaveEveryCharacterOfTheName_data();
    void familiesHaveEveryCharacterOfTheName();
    void answerIsSharedPerName();
    void everyFamilyAnswersAsItsFace_data();
    void everyFamilyAnswersAsItsFace();
    void cmapReadsWhatTheFaceMaps_data();
    void cmapReadsWhatTheFaceMaps();
    void cardNameIsTheSameOnAnyThread_data();
    void cardNameIsTheSameOnAnyThread();
    void userFaceIsACardWithItsChineseName();
    void filterMatchesChineseAndEnglishNames_data();
    void filterMatchesChineseAndEnglishNames();
    void nameChoiceRedrawsTheCards();
    void keyboardFindsAndChoosesAFamily();
    void escapeClosesWithoutAChoice();
    void chosenFamilyDrawsTheSignature();
    void windowSignsInTheChosenFamily();
};

void AllFacesTest::initTestCase() {
    QVERIFY(SetUpProgramFonts() >= 6);
    const QStringList families = QFontDatabase::families();
    QVERIFY2(families.contains(kBrush), "the user's own font folder is not read");
    QVERIFY(families.contains(kScript));
    QVERIFY(families.contains(kBrushSource));
}

void AllFacesTest::familiesHaveEveryCharacterOfTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<bool>("script");
    QTest::newRow("Chinese") << "苏 墨" << true << false;
    QTest::newRow("Latin") << "Dadaz Mo" << true << true;
    // 䶮 lies outside the simplified-Chinese set the brush face was cut to.
    QTest::newRow("one rare character") << "苏䶮" << false << false;
    QTest::newRow("Latin with a Chinese character") << "Dadaz 苏" << true << false;
    QTest::newRow("nothing to write") << " \t " << false << false;
}

void AllFacesTest::familiesHaveEveryCharacterOfTheName() {
    QFETCH(QString, name);
    QFETCH(bool, brush);
    QFETCH(bool, script);
    QCOMPARE(FamilyWritesName(kBrush, name), brush);
    QCOMPARE(FamilyWritesName(kScript, name), script);
    const auto families = FamiliesWritingName(name);
    QCOMPARE(Families(*families).contains(kBrush), brush);
    QCOMPARE(Families(*families).contains(kScript), script);
    // Every family the toolkit lists is counted once, one way or the other.
    int listed = 0;
    for (const QString& family : QFontDatabase::families())
        listed += QFontDatabase::isPrivateFamily(family) ? 0 : 1;
    QCOMPARE(int(families->writing.size()) + families->lacking, listed);
}

void AllFacesTest::answerIsSharedPerName() {
    const auto first = FamiliesWritingName(QStringLiteral("苏墨"));
    QCOMPARE(FamiliesWritingName(QStringLiteral("苏墨")).get(), first.get());
    QVERIFY(FamiliesWritingName(QStringLiteral("苏")).get() != first.get());
}

void AllFacesTest::everyFamilyAnswersAsItsFace_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Latin") << "Dadaz Mo";
    QTest::newRow("Chinese") << "苏墨";
    QTest::newRow("accents, ligature and symbols") << "Zoë ﬁ €Ω";
    QTest::newRow("beyond the basic plane") << "𠀀苏😀";
}

// The characters read once from the font catalogue answer for every installed family, the
// user's own and those a second foundry names "family [foundry]" included, what its face
// says when opened on its own.
void AllFacesTest::everyFamilyAnswersAsItsFace() {
    QFETCH(QString, name);
    for (const QString& family : QFontDatabase::families()) {
        QFont font;
        font.setFamilies({family});
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setPixelSize(12);
        const QRawFont face = QRawFont::fromFont(font);
        bool writes = face.isValid();
        for (char32_t c : CharactersToWrite(name))
            writes = writes && face.supportsCharacter(uint(c));
        QVERIFY2(FamilyWritesName(family, name) == writes, qPrintable(family));
    }
}

void AllFacesTest::cmapReadsWhatTheFaceMaps_data() {
    QTest::addColumn<QString>("file");
    // A brush face cut to a Chinese subset, a Latin script face, and a face with
    // characters beyond the basic plane where the system has one.
    const QDir bundled(QStringLiteral(GLYPHORA_FONTS_DIR));
    QTest::newRow("brush") << bundled.filePath("zhi-mang-xing.ttf");
    QTest::newRow("script") << bundled.filePath("dancing-script.ttf");
    const QString wide = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (QFile::exists(wide)) QTest::newRow("beyond the basic plane") << wide;
}

void AllFacesTest::cmapReadsWhatTheFaceMaps() {
    QFETCH(QString, file);
    const QRawFont face(file, 12);
    QVERIFY(face.isValid());
    const CharacterRanges read = CmapCharacters(face.fontTable("cmap"));
    QVERIFY(!read.IsEmpty());
    for (char32_t c = 0; c <= 0x2FFFF; ++c) {
        // The toolkit draws spaces, controls and format marks without asking the face.
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control ||
            QChar::category(c) == QChar::Other_Format)
            continue;
        QVERIFY2(read.Has(c) == face.supportsCharacter(uint(c)),
                 qPrintable(QString::number(uint(c), 16)));
    }
    // A damaged table gives what it holds or nothing, never characters it lacks.
    const QByteArray cmap = face.fontTable("cmap");
    for (qsizetype cut : {qsizetype(0), qsizetype(3), cmap.size() / 2, cmap.size() - 1}) {
        const CharacterRanges partial = CmapCharacters(cmap.left(cut));
        for (const auto& [first, last] : partial.Ranges())
            for (char32_t c = first; c <= last; ++c)
                QVERIFY2(face.supportsCharacter(uint(c)), qPrintable(QString::number(uint(c), 16)));
    }
}

void AllFacesTest::cardNameIsTheSameOnAnyThread_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("Chinese") << kBrush << "苏墨" << 1.0;
    QTest::newRow("Latin, too wide, made smaller") << kScript << "Dadaz Mo Wolfeschlegel" << 1.0;
    QTest::newRow("Chinese on a screen of twice the pixels") << kBrush << "苏墨" << 2.0;
}

// The cards' names are drawn on a thread of their own: what it draws is what the window's
// thread would, at the screen's pixels, in the family's own outlines.
void AllFacesTest::cardNameIsTheSameOnAnyThread() {
    QFETCH(QString, family);
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const CardName card{family, name, QSize(244, 70), ratio};
    QImage elsewhere;
    QThread* thread = QThread::create([&] { elsewhere = DrawCardName(card); });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    const QImage here = DrawCardName(card);
    QCOMPARE(elsewhere.size(), QSize(qCeil(244 * ratio), qCeil(70 * ratio)));
    QCOMPARE(elsewhere.devicePixelRatio(), ratio);
    // A face's engine places scaled glyphs at fractions of a pixel it settles on when
    // first used, so edges may differ by a shade between threads; the shape may not.
    QVERIFY(SameShape(elsewhere, here));
    // Not the fallback: the user's copy draws what the face it was copied from draws.
    const QString source = family == kBrush ? kBrushSource : QStringLiteral("Dancing Script");
    if (QFontDatabase::families().contains(source))
        QVERIFY(SameShape(DrawCardName({source, name, card.size, ratio}), here));
    // Some of it is ink: the name is on the picture.
    int inked = 0;
    for (int y = 0; y < here.height(); ++y)
        for (int x = 0; x < here.width(); ++x)
            inked += qAlpha(here.pixel(x, y)) > 128 ? 1 : 0;
    QVERIFY(inked > 100);
}

void AllFacesTest::userFaceIsACardWithItsChineseName() {
    AllFacesDialog dialog(QStringLiteral("苏墨"), QStringLiteral("Dadaz Mo"), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListView* cards = dialog.Cards();
    const QStringList shown = ShownCards(cards);
    QVERIFY(shown.contains(kBrush));
    QVERIFY(!shown.contains(kScript));
    const QModelIndex brush = cards->model()->index(int(shown.indexOf(kBrush)), 0);
    QCOMPARE(brush.data(FamilyCards::ShownFamilyRole).toString(), kBrushChinese);
    QCOMPARE(brush.data(Qt::AccessibleTextRole).toString(), kBrushChinese + "：苏墨");
    const auto families = FamiliesWritingName(QStringLiteral("苏墨"));
    QCOMPARE(dialog.findChild<QLabel*>("字体数")->text(),
             QStringLiteral("%1 个字体能写出“苏墨”，%2 个缺字")
                 .arg(families->writing.size())
                 .arg(families->lacking));

    // The card draws the name in the family: its pixels match the brush face's own.
    cards->scrollTo(brush);
    const QRect area = cards->visualRect(brush);
    QVERIFY(cards->viewport()->rect().contains(area));
    // The name is drawn off the window's thread and arrives a moment later.
    const auto darkPixels = [&] {
        const QImage card = cards->viewport()->grab(area).toImage();
        int dark = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                dark += qGray(card.pixel(x, y)) < 96 ? 1 : 0;
        return dark;
    };
    QTRY_VERIFY2(darkPixels() > 200, "the card draws no name");
    for (QWidget* control : dialog.findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus && control != cards->viewport())
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
}

void AllFacesTest::filterMatchesChineseAndEnglishNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("Chinese name") << "测试行" << QStringList{kBrush};
    QTest::newRow("English name, any case") << "TEST br" << QStringList{kBrush};
    QTest::newRow("both faces") << "glyphora test" << QStringList{kBrush, kScript};
    QTest::newRow("no family") << "不存在的字体" << QStringList{};
}

void AllFacesTest::filterMatchesChineseAndEnglishNames() {
    QFETCH(QString, typed);
    QFETCH(QStringList, cards);
    AllFacesDialog dialog(QString(), QStringLiteral("Dadaz"), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* filter = dialog.findChild<QLineEdit*>("筛选");
    filter->setFocus();
    // One key at a time, as typed; keyClicks takes Latin letters only.
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, filter, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(ShownCards(dialog.Cards()), cards);
    QVERIFY(dialog.findChild<QLabel*>("字体数")->text().contains(
        QStringLiteral("筛选出 %1 个").arg(cards.size())));
    QCOMPARE(dialog.findChild<QPushButton*>()->isEnabled(), !cards.isEmpty());
    filter->clear();
    QVERIFY(ShownCards(dialog.Cards()).size() > cards.size());
}

void AllFacesTest::nameChoiceRedrawsTheCards() {
    AllFacesDialog dialog(QStringLiteral("苏墨"), QStringLiteral("Dadaz"), false);
    dialog.show();
    auto* names = dialog.findChild<QComboBox*>("显示的名字");
    QCOMPARE(names->count(), 2);
    QVERIFY(!ShownCards(dialog.Cards()).contains(kScript));
    names->setCurrentIndex(1);
    QVERIFY(ShownCards(dialog.Cards()).contains(kScript));
    QCOMPARE(dialog.Cards()->currentIndex().data(FamilyCards::NameRole).toString(),
             QStringLiteral("Dadaz"));
}

void AllFacesTest::keyboardFindsAndChoosesAFamily() {
    AllFacesDialog dialog(QStringLiteral("苏墨"), QString(), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListView* cards = dialog.Cards();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(cards->hasFocus());
    QTest::keyClicks(cards, "Glyphora Test B");
    QCOMPARE(cards->currentIndex().data().toString(), kBrush);
    QTest::keyClick(cards, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenFamily(), kBrush);
}

void AllFacesTest::escapeClosesWithoutAChoice() {
    AllFacesDialog dialog(QStringLiteral("苏墨"), QString(), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.Cards(), Qt::Key_Down);
    QTest::keyClick(dialog.Cards(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.ChosenFamily(), QString());
}

void AllFacesTest::chosenFamilyDrawsTheSignature() {
    SignatureDesign design = DefaultDesign(0, QStringLiteral("苏墨"));
    const QImage styles = SignatureDrawing(design).Image();
    design.family = kBrush;
    const QImage chosen = SignatureDrawing(design).Image();
    // The user's copy has the stand-in's outlines under another name: the same picture.
    design.family = kBrushSource;
    QCOMPARE(chosen, SignatureDrawing(design).Image());
    QVERIFY(chosen != styles);
}

void AllFacesTest::windowSignsInTheChosenFamily() {
    SignatureWindow window(nullptr, 0, QStringLiteral("苏墨"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* style = window.findChild<QComboBox*>("样式");
    const SignatureDesign before = window.Design();
    {
        ModalScript script;
        script.On<AllFacesDialog>([](AllFacesDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("全部字体"));
            QTest::keyClicks(dialog->Cards(), "Glyphora Test B");
            QTest::keyClick(dialog->Cards(), Qt::Key_Return);
        });
        window.findChild<QPushButton*>("全部字体")->click();
        QTRY_VERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    QCOMPARE(style->count(), 7);
    QCOMPARE(style->currentText(), "字体：" + kBrush);
    const SignatureDesign design = window.Design();
    QCOMPARE(design.family, kBrush);
    QCOMPARE(design.heightPixels, before.heightPixels);
    // A Chinese name keeps its character cells on the practice sheet.
    QVERIFY(PracticeSheet(design, {}).HasCells());

    // The saved picture is the name in the user's face.
    SignatureDesign expected = before;
    expected.family = kBrushSource;
    const QImage reference = SignatureDrawing(expected).Image();
    QTemporaryDir folder;
    const QString path = folder.filePath("签名.png");
    {
        ModalScript script;
        script.OnFileDialog([&](QFileDialog* dialog) { TypeNameAndConfirm(dialog, path); });
        for (auto* button : window.findChildren<QPushButton*>())
            if (button->text() == "另存为…") button->click();
        QTRY_VERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    const QImage saved(path);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32),
             reference.convertToFormat(QImage::Format_ARGB32));

    // Choosing a style again goes back to its faces; the family stays on offer.
    style->setCurrentIndex(0);
    QCOMPARE(window.Design().family, QString());
    QCOMPARE(window.Drawing().Image(), SignatureDrawing(before).Image());
    QCOMPARE(style->count(), 7);
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    home = &dir;
    if (!dir.isValid()) return 2;
    qputenv("HOME", dir.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath(".cache").toUtf8());
    if (!InstallUserFaces()) return 2;
    QApplication app(argc, argv);
    AllFacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_all_faces.moc"
