// The bundled faces read ahead on a second thread, before the application object
// exists, must end up registered exactly as registering them through the toolkit would:
// every file counted, every family listed and chosen by name. The toolkit may also have
// listed the system's fonts before the faces are handed over (--list-fonts-first), and
// then registers them itself.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>
#include <cstring>
#include <vector>

#include "bundled_fonts.h"

namespace {
bool listFontsFirst = false;
}

class FontPrefetchTest : public QObject {
    Q_OBJECT
  private slots:
    void everyBundledFaceIsRegisteredByItsFamily();
};

void FontPrefetchTest::everyBundledFaceIsRegisteredByItsFamily() {
    const QDir folder(BundledFontFolder());
    const QStringList files = folder.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 7);
    if (listFontsFirst) QVERIFY(!QFontDatabase::families().isEmpty());

    QCOMPARE(RegisterBundledFonts(), int(files.size()));

    const QStringList families = QFontDatabase::families();
    for (const QString& file : files) {
        const QString family = QRawFont(folder.filePath(file), 24).familyName();
        QVERIFY2(families.contains(family), qPrintable(file + ": " + family));
        QCOMPARE(QFontInfo(QFont(family)).family(), family);
        QVERIFY2(!QFontDatabase::writingSystems(family).isEmpty(), qPrintable(family));
    }
}

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list-fonts-first") == 0)
            listFontsFirst = true;
        else
            rest.push_back(argv[i]);
    }
    int count = int(rest.size());
    PrefetchBundledFonts();
    QApplication application(count, rest.data());
    FontPrefetchTest test;
    return QTest::qExec(&test, count, rest.data());
}

#include "test_font_prefetch.moc"
