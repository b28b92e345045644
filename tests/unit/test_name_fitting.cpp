// The choice of a name's size, with names whose measure is known exactly.
#include <QtTest>
#include <cmath>

#include "name_fitting.h"

namespace {

// A 180 x 100 board with 4 pixels kept free on each side: room for 172 x 92.
const NameRoom kRoom{QSize(180, 100), 4, 48, 12};

// A name `emsWide` em wide in a cell `emsHigh` em high, rounded to pixels, and `extra`
// pixels wider below `below` pixels, as hinting makes small text wider or narrower.
struct Name {
    double emsWide = 1;
    double emsHigh = 1.25;
    int extra = 0;
    int below = 0;
    QList<int> asked;

    QSize At(int pixels) {
        asked.append(pixels);
        if (emsWide == 0) return {};
        return QSize(int(std::lround(emsWide * pixels)) + (pixels < below ? extra : 0),
                     int(std::lround(emsHigh * pixels)));
    }
};

}  // namespace

class NameFittingTest : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data();
    void sizes();
    void aNameSurelyTooLongIsMeasuredOnce();
};

void NameFittingTest::sizes_data() {
    QTest::addColumn<double>("emsWide");
    QTest::addColumn<double>("emsHigh");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("pixels");
    // How many measurements it takes: the style's size, then a guess, then any more.
    QTest::addColumn<int>("measurements");
    QTest::newRow("empty") << 0.0 << 1.25 << 0 << 0 << 48 << 1;
    QTest::newRow("fits") << 2.0 << 1.25 << 0 << 0 << 48 << 1;
    QTest::newRow("fits exactly") << 172.0 / 48 << 1.25 << 0 << 0 << 48 << 1;
    QTest::newRow("one pixel too wide") << 173.0 / 48 << 1.25 << 0 << 0 << 47 << 2;
    QTest::newRow("four characters") << 4.0 << 1.25 << 0 << 0 << 43 << 2;
    QTest::newRow("ten characters") << 10.0 << 1.25 << 0 << 0 << 17 << 2;
    QTest::newRow("higher than the board") << 0.5 << 2.0 << 0 << 0 << 46 << 2;
    QTest::newRow("wider than proportional") << 10.0 << 1.25 << 5 << 30 << 16 << 3;
    QTest::newRow("narrower than proportional") << 4.0 << 1.25 << -12 << 46 << 45 << 5;
    QTest::newRow("just readable") << 172.0 / 12 << 1.25 << 0 << 0 << 12 << 2;
    QTest::newRow("too long to read") << 15.0 << 1.25 << 0 << 0 << 12 << 2;
}

void NameFittingTest::sizes() {
    QFETCH(double, emsWide);
    QFETCH(double, emsHigh);
    QFETCH(int, extra);
    QFETCH(int, below);
    QFETCH(int, pixels);
    QFETCH(int, measurements);
    Name name{emsWide, emsHigh, extra, below, {}};
    const int fitted = FittedPixels(kRoom, false, [&](int px) { return name.At(px); });
    QCOMPARE(fitted, pixels);
    QCOMPARE(name.asked.size(), measurements);
    // Whole at that size, unless it is the smallest, and not whole a pixel larger.
    const QSize at = name.At(fitted);
    if (fitted > kRoom.smallestPixels) QVERIFY(at.width() <= 172 && at.height() <= 92);
    if (fitted < kRoom.stylePixels) {
        const QSize next = name.At(fitted + 1);
        QVERIFY(next.width() > 172 || next.height() > 92);
    }
}

// Thousands of characters fit no readable size: one measurement at the smallest size
// tells, and the name is never measured at the style's size.
void NameFittingTest::aNameSurelyTooLongIsMeasuredOnce() {
    Name name{20000.0, 1.25, 0, 0, {}};
    QCOMPARE(FittedPixels(kRoom, true, [&](int px) { return name.At(px); }), 12);
    QCOMPARE(name.asked, QList<int>{12});
    // A long text that still fits (marks without width) is then sized as any name.
    Name narrow{2.0, 1.25, 0, 0, {}};
    QCOMPARE(FittedPixels(kRoom, true, [&](int px) { return narrow.At(px); }), 48);
    QCOMPARE(narrow.asked, (QList<int>{12, 48}));
}

QTEST_APPLESS_MAIN(NameFittingTest)
#include "test_name_fitting.moc"
