/*
 * Tests of the runtime's foundation helpers: runtime-error report text, a one-based list,
 * truncating reals to int, GB18030 Text conversion, the single exit routine and the shared global
 * lists. Failed checks end the process, so those cases start the separate probe program named by
 * FOUNDATION_PROBE and inspect its exit code and stderr. The data slots feed their matching test
 * slots through QFETCH.
 */
#include <QProcess>
#include <QtTest>
#include <cfenv>

#include "allocation.h"
#include "exit_routine.h"
#include "one_based_list.h"
#include "real_numbers.h"
#include "runtime_error.h"
#include "shared_lists.h"
#include "text.h"

#ifndef FOUNDATION_PROBE
#error "FOUNDATION_PROBE must name the probe program"
#endif

class FoundationTest : public QObject {
    Q_OBJECT

  private slots:
    void boxTextHasCodeLineOnlyForNonZeroCodes_data();
    void boxTextHasCodeLineOnlyForNonZeroCodes();
    void failedChecksEndTheProcessWithTheirReport_data();
    void failedChecksEndTheProcessWithTheirReport();
    void listAccessInRangeAndGrowth();
    void truncationTowardZero_data();
    void truncationTowardZero();
    void evenTestOnRealRemainder();
    void textsAreGb18030Bytes_data();
    void textsAreGb18030Bytes();
    void charactersOutsideGbkSurviveTheRoundTrip();
    void aCharacterCutOffAtTheEndIsNotDropped();
    void textCopiesAreDeepAndAbsentReadsEmpty();
    void exitRoutineRunsOnceAndCanBeDropped();
    void sharedListsReleaseTheirTexts();
};

void FoundationTest::boxTextHasCodeLineOnlyForNonZeroCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    // The report is a heading and a blank line. After that comes "错误代码" plus a blank line, only
    // for a non-zero code (negative codes included), then the message line, only when the message
    // is not empty. Every line ends in \r\n.
    QTest::newRow("index above count")
        << 1 << "数组成员引用下标超出定义范围"
        << "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n";
    QTest::newRow("negative code") << -7 << ""
                                   << "运行时出错!\r\n\r\n错误代码：-7\r\n\r\n";
    QTest::newRow("code 0 with message") << 0 << "载入启动窗口失败"
                                         << "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n";
    QTest::newRow("nothing") << 0 << ""
                             << "运行时出错!\r\n\r\n";
}

void FoundationTest::boxTextHasCodeLineOnlyForNonZeroCodes() {
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    // The message goes in as UTF-8 through toStdString, and the result is read back the same way,
    // so the report is UTF-8 text.
    const std::string text = RuntimeErrorText(code, message.toStdString());
    QCOMPARE(QString::fromStdString(text), expected);
}

void FoundationTest::failedChecksEndTheProcessWithTheirReport_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("report");
    QTest::newRow("element 0")
        << QStringList{"index", "0"}
        << "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n";
    // Index -1 is both below 1 and out of range; the report shows code 4, so the lower-bound check
    // comes before the range check.
    QTest::newRow("element -1 reports code 4 before code 1")
        << QStringList{"index", "-1"}
        << "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n";
    QTest::newRow("element 7 of 6")
        << QStringList{"index", "7"}
        << "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n";
    // 2^60 bytes, a request no allocator can meet; the report quotes the size in decimal exactly
    // as asked.
    const QString huge = QString::number(qulonglong(1) << 60);
    QTest::newRow("allocation that cannot be had")
        << QStringList{"alloc", huge}
        << "运行时出错!\r\n\r\n错误信息：分配 " + huge + " 字节内存失败!\r\n";
}

void FoundationTest::failedChecksEndTheProcessWithTheirReport() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, report);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Under AddressSanitizer this makes the huge allocation return null instead of aborting, so
    // the program's own report is what ends the probe.
    environment.insert("ASAN_OPTIONS", "allocator_may_return_null=1");
    probe.setProcessEnvironment(environment);
    probe.start(FOUNDATION_PROBE, arguments);
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // Every failed check, whatever its code, ends the probe with exit code 255.
    QCOMPARE(probe.exitCode(), 255);
    // An instrumented build may warn about the failed allocation before the report.
    const QString error = QString::fromUtf8(probe.readAllStandardError());
    QVERIFY2(error.endsWith(report), qPrintable(error));
    // The report goes to stderr only; nothing reaches stdout.
    QVERIFY(probe.readAllStandardOutput().isEmpty());
}

void FoundationTest::listAccessInRangeAndGrowth() {
    // Indexes start at 1, so At(1) is the first item and At(3) the last of three; Release empties
    // the list back to a count of 0.
    OneBasedList<Text> list;
    QCOMPARE(list.Count(), 0);
    for (const char* word : {"一", "二", "三"})
        list.Append(Text::FromUtf8(word));
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.At(1).ToQString(), QString("一"));
    QCOMPARE(list.At(3).ToQString(), QString("三"));
    list.Release();
    QCOMPARE(list.Count(), 0);
}

void FoundationTest::truncationTowardZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("52.5") << 52.5 << 52;
    // Fractions are dropped toward zero, so -10.5 gives -10 and -0.5 gives 0. Values beyond int
    // clamp to its limits, and NaN gives 0.
    QTest::newRow("-10.5") << -10.5 << -10;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("25.5") << 25.5 << 25;
    QTest::newRow("beyond the range saturates") << 1e300 << std::numeric_limits<int>::max();
    QTest::newRow("below the range saturates") << -1e300 << std::numeric_limits<int>::min();
    QTest::newRow("NaN") << std::nan("") << 0;
}

void FoundationTest::truncationTowardZero() {
    QFETCH(double, value);
    QFETCH(int, expected);
    // Whatever rounding mode arithmetic uses, conversion truncates.
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD}) {
        // Each rounding mode is set in turn. A conversion that followed the current mode, as
        // std::lrint does, would give 53 for 52.5 under FE_UPWARD and -11 for -10.5 under
        // FE_DOWNWARD.
        std::fesetround(mode);
        QCOMPARE(TruncateToInt(value), expected);
    }
    // The mode is process-wide, so it is put back to the default for the tests that run
    // afterwards.
    std::fesetround(FE_TONEAREST);
}

void FoundationTest::evenTestOnRealRemainder() {
    // Zero and negative even numbers count as even too.
    QVERIFY(IsEvenByRealRemainder(2));
    QVERIFY(IsEvenByRealRemainder(6));
    QVERIFY(IsEvenByRealRemainder(0));
    QVERIFY(IsEvenByRealRemainder(-4));
    QVERIFY(!IsEvenByRealRemainder(1));
    QVERIFY(!IsEvenByRealRemainder(5));
    QVERIFY(!IsEvenByRealRemainder(-3));
}

void FoundationTest::textsAreGb18030Bytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Characters GBK covers keep their two-byte GBK codes; characters beyond the BMP take
    // four-byte GB18030 codes.
    QTest::newRow("GBK characters keep their GBK bytes")
        << "苏墨" << QByteArray("\xCB\xD5\xC4\xAB");
    QTest::newRow("ASCII") << "Dadaz" << QByteArray("Dadaz");
    QTest::newRow("outside the BMP: 𠀀") << "𠀀" << QByteArray("\x95\x32\x82\x36");
    QTest::newRow("emoji") << "😀" << QByteArray("\x94\x39\xFC\x36");
    QTest::newRow("empty") << "" << QByteArray();
}

void FoundationTest::textsAreGb18030Bytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const Text converted = Text::FromQString(text);
    QCOMPARE(converted.Bytes(), bytes);
    // Length counts bytes, not characters: the two characters of 苏墨 give 4.
    QCOMPARE(converted.Length(), std::size_t(bytes.size()));
    // Data() is NUL-terminated one byte past Length().
    QCOMPARE(converted.Data()[converted.Length()], '\0');
    QCOMPARE(converted.ToQString(), text);
}

void FoundationTest::charactersOutsideGbkSurviveTheRoundTrip() {
    // 䶮 has no GBK code; a GBK conversion would give "?".
    for (const QString& rare : {QString("䶮"), QString("𠀀"), QString("👨‍👩‍👧")}) {
        const Text converted = Text::FromQString(rare);
        QVERIFY(!converted.Bytes().contains('?'));
        QCOMPARE(converted.ToQString(), rare);
    }
}

void FoundationTest::aCharacterCutOffAtTheEndIsNotDropped() {
    // Found by fuzzing the filter parser: a lead byte at the very end used to vanish.
    QCOMPARE(Text::FromBytes("\x97", 1).ToQString(), QString(QChar(0xFFFD)));
    const QString cutFourByte = Text::FromBytes("a\x95\x32", 3).ToQString();
    QVERIFY(cutFourByte.startsWith('a') && cutFourByte.contains(QChar(0xFFFD)));
    // A complete two-byte character right at the end still decodes normally.
    QCOMPARE(Text::FromBytes("\xCB\xD5", 2).ToQString(), QString("苏"));
}

void FoundationTest::textCopiesAreDeepAndAbsentReadsEmpty() {
    const Text original = Text::FromUtf8("英文签");
    const Text copy = original;
    QVERIFY(copy == original);
    // The copy compares equal but has its own buffer.
    QVERIFY(copy.Data() != original.Data());
    // A default Text is absent, yet it reads as empty, and copying it keeps it absent.
    const Text absent;
    QVERIFY(absent.IsAbsent());
    QVERIFY(absent.IsEmpty());
    QCOMPARE(QByteArray(absent.Data()), QByteArray());
    QVERIFY(Text(absent).IsAbsent());
}

namespace {
// Reset at the start of the test because it lives for the whole process.
int exitRoutineCalls = 0;
void CountingRoutine() {
    ++exitRoutineCalls;
}
}  // namespace

void FoundationTest::exitRoutineRunsOnceAndCanBeDropped() {
    exitRoutineCalls = 0;
    RegisterExitRoutine(CountingRoutine);
    RunExitRoutine();
    // The second run does nothing, because running the routine also clears it.
    RunExitRoutine();
    QCOMPARE(exitRoutineCalls, 1);
    RegisterExitRoutine(CountingRoutine);
    // Dropping a registered routine removes it without running it, so the count stays at 1.
    DropExitRoutine();
    RunExitRoutine();
    QCOMPARE(exitRoutineCalls, 1);
}

void FoundationTest::sharedListsReleaseTheirTexts() {
    // The shared lists have to be created before they are used and released afterwards.
    CreateSharedLists();
    previewBoards.Append({1, 2});
    styleFonts.Append(Text::FromUtf8("宋体"));
    // An absent Text is stored as well, so releasing must cope with one.
    styleLabels.Append(Text());
    ReleaseSharedLists();
    QCOMPARE(previewBoards.Count(), 0);
    QCOMPARE(styleFonts.Count(), 0);
    QCOMPARE(styleLabels.Count(), 0);
}

QTEST_APPLESS_MAIN(FoundationTest)
#include "test_foundation.moc"
