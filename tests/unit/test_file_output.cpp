/*
 * Checks WriteBytesToFile, which saves a list of byte arrays to a path given as Text and can hand
 * back a reason for a failure, together with the reason texts of SaveFailureReason and the
 * temporary names of TemporaryNameFor and IsTemporaryNameOf. init gives each test row a fresh
 * folder, so listing that folder afterwards shows whether a save created, removed or left
 * anything. The traced tests expect a save to go in this order: create "target.glyphora-XXXXXX"
 * exclusively, fdatasync it, rename it over the target, then open and fsync the folder. Tests that
 * need the superuser, a mountable tmpfs or strace skip when these are missing, and the portable
 * build either skips a test or only checks that its reasons say something.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include "files_on_disk.h"

#include "file_output.h"
#include "linux_faults.h"
#include "portable_build.h"
#include "save_failure_reason.h"
#include "temporary_name.h"

#ifndef FILE_OUTPUT_PROBE
#error "FILE_OUTPUT_PROBE must name the probe program"
#endif

namespace {

// The size of the one picture the program saves: 54 + 3 × 360 × 300 bytes.
constexpr qsizetype kPictureSize = 54 + 3 * 360 * 300;
// Page size used to size the small disk in fullDisk: the picture's 324054 bytes round up to 80
// pages of 4096 bytes.
constexpr qint64 kPage = 4096;

// Each byte is the low eight bits of seed + 7 × i, so seed 1 gives 1, 8, 15, ... A truncated,
// shifted or stale write then shows, and files made with different seeds differ.
QByteArray Pattern(qsizetype size, char seed) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

Text PathText(const QString& path) {
    return Text::FromQString(path);
}

// What a user should not be told: nothing, or Qt's placeholder.
bool SaysSomething(const QString& reason) {
    // Compared with the text a fresh QFile reports, so a reason that is only Qt's default counts
    // as saying nothing.
    return !reason.isEmpty() && reason != QFile().errorString();
}

// The toolkit's atomic save of the portable build names its temporary file after the
// target with ".XXXXXX" added, so a longer name than this cannot be saved there.
constexpr int kPortableLongestName = 255 - 7;

}  // namespace

// The reason a user reads for a failure with the system's error number `error`. The
// toolkit's atomic save of the portable build knows no error numbers and passes on the
// system's own words, which must at least say something.
#define COMPARE_REASON(reason, error)                            \
    do {                                                         \
        if (kPortableBuild)                                      \
            QVERIFY2(SaysSomething(reason), qPrintable(reason)); \
        else                                                     \
            QCOMPARE(reason, SaveFailureReason(error));          \
    } while (false)

// Each slot runs after init, so it starts in an empty folder of its own.
class FileOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void writesExactlyTheArraysInOrder_data();
    void writesExactlyTheArraysInOrder();
    void pathsKeepEveryCharacter();
    void pathsLongerThan259BytesAreWritten();
    void emptyPathTouchesNothing();
    void failureLeavesTheTargetAsItWas_data();
    void failureLeavesTheTargetAsItWas();
    void nameNear255Bytes_data();
    void nameNear255Bytes();
    void symbolicLinkIsFollowed();
    void permissionsOfTheReplacedFileStay_data();
    void permissionsOfTheReplacedFileStay();
    void unwritableFolderOrFile_data();
    void unwritableFolderOrFile();
    void fullDisk_data();
    void fullDisk();
    void reasonsAreChineseWhateverTheLocale_data();
    void reasonsAreChineseWhateverTheLocale();
    void otherReasonsGiveTheNumberAndTheSystemsWords();
    void temporaryNamesFitAndSayWhose_data();
    void temporaryNamesFitAndSayWhose();
    void staleTemporaryOfTheTargetIsRemoved_data();
    void staleTemporaryOfTheTargetIsRemoved();
    void folderIsSyncedAfterTheRename();
    void failedFolderSyncIsReported();

  private:
    // Replaced by init before each row; the QTemporaryDir it held is destroyed and its folder
    // removed.
    std::unique_ptr<QTemporaryDir> dir_;
};

// QtTest calls this before every test function and every data row, so no row sees files left by
// another.
void FileOutputTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void FileOutputTest::writesExactlyTheArraysInOrder_data() {
    QTest::addColumn<QByteArray>("old");  // null: no file before
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QByteArray>("expected");

    // A picture of the real output size that starts with "BM", as the saved pictures do.
    const QByteArray picture = "BM" + Pattern(kPictureSize - 2, 1);
    QTest::newRow("new file") << QByteArray() << QList<QByteArray>{picture} << picture;
    // The old file is 5000 bytes longer; an equal result proves none of its end survives.
    QTest::newRow("longer file replaced, nothing of its end left")
        << Pattern(kPictureSize + 5000, 9) << QList<QByteArray>{picture} << picture;
    QTest::newRow("shorter file replaced")
        << QByteArray("old") << QList<QByteArray>{picture} << picture;
    QTest::newRow("arrays in order, empty ones add nothing")
        << QByteArray("old") << QList<QByteArray>{"BM", QByteArray(), "ab", QByteArray(), "c"}
        << QByteArray("BMabc");
    // The result must be a file of zero bytes, not a missing file.
    QTest::newRow("only empty arrays give an empty file")
        << Pattern(100, 3) << QList<QByteArray>{QByteArray(), QByteArray()} << QByteArray("");
}

void FileOutputTest::writesExactlyTheArraysInOrder() {
    QFETCH(QByteArray, old);
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QByteArray, expected);
    const QString path = dir_->filePath("picture.bmp");
    // A null `old` means no file exists before the save; "old" is a non-null, non-empty file.
    if (!old.isNull()) WriteFile(path, old);

    QString reason;
    const bool written = WriteBytesToFile(PathText(path), parts, &reason);
    QVERIFY2(written, qPrintable(reason));
    QCOMPARE(ReadAll(path), expected);
    // Only the target is left, so no temporary file stays behind after a save that worked.
    QCOMPARE(Entries(dir_->path()), QStringList{"picture.bmp"});
}

void FileOutputTest::pathsKeepEveryCharacter() {
    // GBK characters, one whose second byte is '|', one outside GBK and an emoji.
    const QString folder = dir_->filePath("签名图片");
    QVERIFY(QDir().mkdir(folder));
    const QString name = QStringLiteral("苏墨 亅 𠀀 ✍️.bmp");
    // The single-array form of WriteBytesToFile, without a reason.
    QVERIFY(WriteBytesToFile(PathText(folder + "/" + name), QByteArray("BM")));
    // The folder's listing must hold the name exactly, so no character was lost or replaced on the
    // way to the disk.
    QCOMPARE(Entries(folder), QStringList{name});
    QCOMPARE(ReadAll(folder + "/" + name), QByteArray("BM"));
}

void FileOutputTest::pathsLongerThan259BytesAreWritten() {
    // Folders of 80 characters each (240 bytes on disk, 160 as GBK), 480 bytes and more.
    QString folder = dir_->path();
    // Each level adds 240 UTF-8 bytes, so the three levels alone are 720 bytes on disk.
    for (int depth = 0; depth < 3; ++depth) {
        folder += "/" + QString("签").repeated(80);
        QVERIFY(QDir().mkpath(folder));
    }
    const QString path = folder + "/签名.bmp";
    // The whole path encoded as GB18030 must pass 480 bytes: the three folders already make 480.
    QVERIFY(EncodeGb18030(path).size() > 480);
    QString reason;
    QVERIFY2(WriteBytesToFile(PathText(path), QByteArray("BM"), &reason), qPrintable(reason));
    QCOMPARE(ReadAll(path), QByteArray("BM"));
}

void FileOutputTest::emptyPathTouchesNothing() {
    const QString before = QDir::currentPath();
    // The test folder becomes the current folder, so a save that took the empty path as relative
    // would leave a file there and show in the listing.
    QVERIFY(QDir::setCurrent(dir_->path()));
    QString reason;
    // An empty but present Text of zero bytes; the next call tries a default-constructed Text with
    // no reason wanted.
    const bool written = WriteBytesToFile(Text::FromBytes("", 0), QByteArray("BM"), &reason);
    const bool absentWritten = WriteBytesToFile(Text(), QByteArray("BM"));
    // Restored before any check, so a failing check cannot leave the process in the test folder.
    QDir::setCurrent(before);
    QVERIFY(!written);
    QVERIFY(!absentWritten);
    QVERIFY(SaysSomething(reason));
    QCOMPARE(Entries(dir_->path()), QStringList());
}

void FileOutputTest::failureLeavesTheTargetAsItWas_data() {
    QTest::addColumn<QString>("target");  // relative to the test's folder
    QTest::addColumn<int>("error");
    QTest::newRow("a folder at the path") << "folder" << EISDIR;
    QTest::newRow("a folder that does not exist") << "missing/picture.bmp" << ENOENT;
    QTest::newRow("a file where a folder should be") << "file/picture.bmp" << ENOTDIR;
}

void FileOutputTest::failureLeavesTheTargetAsItWas() {
    QFETCH(QString, target);
    QFETCH(int, error);
    // A folder holding a file and a plain file: the targets below fail because of them, and
    // neither may change.
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    WriteFile(dir_->filePath("folder/inside"), "kept");
    WriteFile(dir_->filePath("file"), "kept");
    const QStringList before = Entries(dir_->path());

    QString reason;
    // Each target fails with its own error: writing over a folder, into a missing folder, or
    // through a file taken as a folder.
    QVERIFY(!WriteBytesToFile(PathText(dir_->filePath(target)), QByteArray("BM"), &reason));
    COMPARE_REASON(reason, error);
    // The listings and the contents must equal those from before, so a failed save creates,
    // removes and changes nothing.
    QCOMPARE(Entries(dir_->path()), before);
    QCOMPARE(Entries(dir_->filePath("folder")), QStringList{"inside"});
    QCOMPARE(ReadAll(dir_->filePath("folder/inside")), QByteArray("kept"));
    QCOMPARE(ReadAll(dir_->filePath("file")), QByteArray("kept"));
}

void FileOutputTest::nameNear255Bytes_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("written");
    // Beyond 239 bytes the usual temporary name would pass the 255-byte limit.
    QTest::newRow("239 bytes, replaced") << 239 << true << true;
    QTest::newRow("240 bytes, replaced") << 240 << true << true;
    QTest::newRow("254 bytes, replaced") << 254 << true << true;
    QTest::newRow("255 bytes, new") << 255 << false << true;
    QTest::newRow("255 bytes, replaced") << 255 << true << true;
    // 256 bytes passes the 255-byte limit on a file name, so this one save must fail.
    QTest::newRow("256 bytes, new") << 256 << false << false;
}

void FileOutputTest::nameNear255Bytes() {
    QFETCH(int, length);
    QFETCH(bool, existing);
    QFETCH(bool, written);
    // Three-byte characters, so a cut inside one would show.
    QString name = QString(length / 3, QChar(u'签'));
    name += QString(length % 3, u'a');
    QCOMPARE(name.toUtf8().size(), length);
    // In the portable build the 254- and 255-byte rows are skipped; the 256-byte row still runs
    // because it is expected to fail.
    if (kPortableBuild && written && length > kPortableLongestName)
        QSKIP("the portable build's temporary name would be longer than 255 bytes");
    const QString path = dir_->filePath(name);
    if (existing) WriteFile(path, "old");
    const QStringList before = Entries(dir_->path());

    QString reason;
    QCOMPARE(WriteBytesToFile(PathText(path), QByteArray("new"), &reason), written);
    if (written) {
        QCOMPARE(ReadAll(path), QByteArray("new"));
        // Only the target is listed, so even a shortened temporary name was renamed away.
        QCOMPARE(Entries(dir_->path()), QStringList{name});
        // And again over the new file, with other bytes.
        QVERIFY2(WriteBytesToFile(PathText(path), QByteArray("newer"), &reason),
                 qPrintable(reason));
        QCOMPARE(ReadAll(path), QByteArray("newer"));
        QCOMPARE(Entries(dir_->path()), QStringList{name});
        return;
    }
    // A name of 256 bytes is reported as too long, and the folder is left as it was.
    COMPARE_REASON(reason, ENAMETOOLONG);
    QCOMPARE(Entries(dir_->path()), before);
}

void FileOutputTest::symbolicLinkIsFollowed() {
    const QString target = dir_->filePath("real.bmp");
    const QString link = dir_->filePath("link.bmp");
    const QString dangling = dir_->filePath("dangling.bmp");
    WriteFile(target, Pattern(5000, 2));
    // Both links store relative targets, resolved from the link's folder; "made.bmp" does not yet
    // exist, so the second link dangles.
    QVERIFY(QFile::link("real.bmp", link));
    QVERIFY(QFile::link("made.bmp", dangling));

    QVERIFY(WriteBytesToFile(PathText(link), QByteArray("new")));
    QVERIFY(WriteBytesToFile(PathText(dangling), QByteArray("made")));
    // Both links are still links afterwards, so the save wrote through them and did not replace
    // them with regular files.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(ReadAll(target), QByteArray("new"));
    QCOMPARE(ReadAll(dir_->filePath("made.bmp")), QByteArray("made"));
    // The dangling link's target was created, and nothing else was added.
    QCOMPARE(Entries(dir_->path()),
             (QStringList{"dangling.bmp", "link.bmp", "made.bmp", "real.bmp"}));
}

void FileOutputTest::permissionsOfTheReplacedFileStay_data() {
    QTest::addColumn<int>("permissions");
    QTest::newRow("private") << int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("readable by all")
        << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QTest::newRow("writable by the group")
        << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void FileOutputTest::permissionsOfTheReplacedFileStay() {
    QFETCH(int, permissions);
    const QString path = dir_->filePath("picture.bmp");
    WriteFile(path, "old");
    const auto kept = QFile::Permissions(permissions);
    QVERIFY(QFile::setPermissions(path, kept));
    // The new file replaces the old one, yet must carry the old permissions rather than those a
    // newly created file gets.
    QVERIFY(WriteBytesToFile(PathText(path), QByteArray("new")));
    QCOMPARE(ReadAll(path), QByteArray("new"));
    // Qt adds the user's permissions to the owner's; compare the owner's and the others'.
    const auto mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                      QFile::ExeOther;
    QCOMPARE(QFile::permissions(path) & mask, kept);
}

void FileOutputTest::unwritableFolderOrFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("new file in a read-only folder") << "locked/new.bmp";
    QTest::newRow("read-only file in a read-only folder") << "locked/old.bmp";
    QTest::newRow("read-only file in a writable folder") << "open/old.bmp";
}

// The superuser ignores permissions, so then the write runs as an unprivileged user.
void FileOutputTest::unwritableFolderOrFile() {
    QFETCH(QString, target);
    // Checked once, because as superuser the write runs in a probe program as an unprivileged
    // user.
    const bool superuser = RunningAsSuperuser();
    QDir root(dir_->path());
    QVERIFY(root.mkdir("locked") && root.mkdir("open"));
    WriteFile(dir_->filePath("locked/old.bmp"), "old");
    WriteFile(dir_->filePath("open/old.bmp"), "old");
    const auto readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto readOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // Group and others get read and search on the test folder, so the unprivileged user can reach
    // "locked" and "open"; the owner keeps write.
    QVERIFY(QFile::setPermissions(dir_->path(), readOnlyFolder | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(dir_->filePath("open/old.bmp"), readOnlyFile));
    QVERIFY(QFile::setPermissions(dir_->filePath("locked/old.bmp"), readOnlyFile));
    // "locked" loses every write bit, the owner's included, so nothing can be created or renamed
    // in it.
    QVERIFY(QFile::setPermissions(dir_->filePath("locked"), readOnlyFolder));
    if (superuser) {
        // The unprivileged user owns "open", and may write there, but not the file in it.
        QVERIFY(::chown(QFile::encodeName(dir_->filePath("open")).constData(), kUnprivilegedId,
                        kUnprivilegedId) == 0);
    }
    const QString path = dir_->filePath(target);
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = Entries(folder);

    QString reason;
    if (superuser) {
        // The probe saves "new" to `path`; its status says whether the save failed, and `reason`
        // receives what it reported.
        const int status = RunUnprivileged(FILE_OUTPUT_PROBE, {path, "new"}, &reason);
        // 0 is a write that should have failed; anything but 1 is a probe that never ran.
        QVERIFY2(status != 0, "the unprivileged user could write");
        if (status != 1) QSKIP("the unprivileged user cannot run the probe from this build folder");
    } else {
        // Without the superuser the permissions already apply to this process, so the save runs
        // here directly.
        QVERIFY(!WriteBytesToFile(PathText(path), QByteArray("new"), &reason));
    }
    COMPARE_REASON(reason, EACCES);
    QCOMPARE(Entries(folder), before);
    // When the target already existed, its content must still be "old".
    if (before.contains(QFileInfo(path).fileName())) QCOMPARE(ReadAll(path), QByteArray("old"));
    // The owner's write is given back to "locked" so that the temporary folder and the file in it
    // can be removed.
    QFile::setPermissions(dir_->filePath("locked"), readOnlyFolder | QFile::WriteOwner);
}

void FileOutputTest::fullDisk_data() {
    QTest::addColumn<qint64>("shortBy");  // bytes of the new file the disk has no room for
    QTest::addColumn<qsizetype>("tail");  // size of a last, separate array; 0 for none
    // No room for any of the new file: pagesGiven becomes 1 + min(79, 0) = 1 page, which the old
    // file takes.
    QTest::newRow("disk full from the start") << qint64(kPictureSize) << qsizetype(0);
    // One byte short: roomForNew = 324053, 324053 / 4096 = 79, so 80 pages; after the old file's
    // page 79 pages, 323584 bytes, stay free, 470 bytes short of the picture.
    QTest::newRow("disk fills within the last page") << qint64(1) << qsizetype(0);
    // A tail small enough to stay in a write buffer until the final flush.
    QTest::newRow("disk fills within a small last array") << qint64(1) << qsizetype(3000);
}

// Linux only: the full disk is a small tmpfs, which needs the superuser.
void FileOutputTest::fullDisk() {
    QFETCH(qint64, shortBy);
    QFETCH(qsizetype, tail);
    const QString folder = dir_->filePath("disk");
    QVERIFY(QDir().mkdir(folder));
    // Room for the old file's page and for the new file less `shortBy` bytes, in pages.
    const qint64 pagesNeeded = (kPictureSize + kPage - 1) / kPage;
    const qint64 roomForNew = std::max<qint64>(0, kPictureSize - shortBy);
    // The added page holds the 1000-byte old file; the other pages leave room for the new file
    // less `shortBy`, capped at the 79 pages needed beyond the last one.
    const qint64 pagesGiven = 1 + std::min(pagesNeeded - 1, roomForNew / kPage);
    SmallDisk disk(folder, pagesGiven * kPage);
    // Mounting needs the superuser and Linux; otherwise the row is skipped with SmallDisk's own
    // explanation.
    if (!disk.Mounted()) QSKIP(qPrintable(disk.WhyNot()));

    const QString path = folder + "/picture.bmp";
    const QByteArray old = Pattern(1000, 5);
    WriteFile(path, old);
    // Measured after the old file is written, so it is the room the save actually gets.
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    QVERIFY(available < kPictureSize);
    // For the rows short by less than a page, the free space must lie within one page of the
    // picture: 323584 > 324054 − 4096.
    if (shortBy < kPage) QVERIFY(available > kPictureSize - kPage);

    const QByteArray picture = "BM" + Pattern(kPictureSize - 2, 4);
    QString reason;
    const bool written = WriteBytesToFile(
        PathText(path),
        tail == 0 ? QList<QByteArray>{picture}
                  : QList<QByteArray>{picture.left(kPictureSize - tail), picture.right(tail)},
        &reason);
    // The save must fail, keep the old file whole and leave no temporary file in the listing.
    QVERIFY(!written);
    COMPARE_REASON(reason, ENOSPC);
    QCOMPARE(Entries(folder), QStringList{"picture.bmp"});
    QCOMPARE(ReadAll(path), old);
    // The space of the abandoned temporary file is given back.
    QCOMPARE(QStorageInfo(folder).bytesAvailable(), available);
}

void FileOutputTest::reasonsAreChineseWhateverTheLocale_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("says");
    // Each error number with a piece of Chinese text its reason must contain; EPERM shares
    // EACCES's text.
    QTest::newRow("no permission") << EACCES << "没有权限";
    QTest::newRow("operation not permitted") << EPERM << "没有权限";
    QTest::newRow("read-only file system") << EROFS << "只读";
    QTest::newRow("disk full") << ENOSPC << "磁盘已满";
#ifdef EDQUOT
    QTest::newRow("quota") << EDQUOT << "磁盘配额";
#endif
    QTest::newRow("file size limit") << EFBIG << "允许的大小";
    QTest::newRow("name too long") << ENAMETOOLONG << "文件名太长";
    QTest::newRow("folder missing") << ENOENT << "文件夹不存在";
    QTest::newRow("not a folder") << ENOTDIR << "不是文件夹";
    QTest::newRow("a folder at the path") << EISDIR << "是一个文件夹";
    QTest::newRow("file busy") << EBUSY << "占用";
#ifdef ETXTBSY
    QTest::newRow("program file busy") << ETXTBSY << "占用";
#endif
    QTest::newRow("input or output") << EIO << "读写磁盘时出错";
}

// The system's own words, in whatever language the locale gives, stay out of a reason
// that has Chinese text.
void FileOutputTest::reasonsAreChineseWhateverTheLocale() {
    QFETCH(int, error);
    QFETCH(QString, says);
    // The system's words are passed in English; the reason must still equal the one given without
    // them.
    const QString reason = SaveFailureReason(error, QStringLiteral("Permission denied"));
    QVERIFY2(reason.contains(says), qPrintable(reason));
    QCOMPARE(reason, SaveFailureReason(error));
    // Every character must be at or above 0x80, so the reason holds no ASCII at all: no Latin
    // words, digits or ASCII punctuation.
    for (const QChar c : reason)
        QVERIFY2(c.unicode() >= 0x80, qPrintable(reason));
}

void FileOutputTest::otherReasonsGiveTheNumberAndTheSystemsWords() {
    // An error number without a text of its own gives its number and, when given, the system's
    // words.
    QCOMPARE(SaveFailureReason(EMLINK, "Too many links"),
             QStringLiteral("系统错误（编号 %1）：Too many links。").arg(EMLINK));
    QCOMPARE(SaveFailureReason(EMLINK), QStringLiteral("系统错误（编号 %1）。").arg(EMLINK));
    // Error number 0 gives a general write-failure text, again with the system's words only when
    // they are given.
    QCOMPARE(SaveFailureReason(0, "Unknown error"),
             QStringLiteral("写入文件时出错：Unknown error。"));
    QCOMPARE(SaveFailureReason(0), QStringLiteral("写入文件时出错。"));
}

void FileOutputTest::temporaryNamesFitAndSayWhose_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("whole");  // whether the target's whole name leads the temporary's
    QTest::newRow("short") << QStringLiteral("签名.bmp") << true;
    // 79 × 3 + 2 = 239 bytes, and 239 + 16 = 255, so the whole target still leads its temporary
    // name.
    QTest::newRow("239 bytes") << QString(79, u'签') + "ab" << true;
    // 80 × 3 = 240 bytes, so 256 with the suffix: the target must be cut.
    QTest::newRow("240 bytes") << QString(80, u'签') << false;
    QTest::newRow("255 bytes") << QString(85, u'签') << false;
    // Four-byte characters (two UTF-16 units each), and letters with combining marks.
    QTest::newRow("255 bytes of emoji") << QString("✍").repeated(85) << false;
    // 63 × 4 + 2 = 254 bytes; each character is two UTF-16 units, so a cut between them would
    // split it.
    QTest::newRow("254 bytes of 𠀀 and a") << QString("𠀀").repeated(63) + "ab" << false;
    // Each "e" with its combining acute accent takes 3 bytes, 255 in all.
    QTest::newRow("letters with marks") << QString("e\u0301").repeated(85) << false;
}

void FileOutputTest::temporaryNamesFitAndSayWhose() {
    QFETCH(QString, target);
    QFETCH(bool, whole);
    // A fixed six-character suffix stands in for the random one of a real save.
    const QString temporary = TemporaryNameFor(target, "Ab3x9Q");
    const QByteArray stored = QFile::encodeName(temporary);
    // The name as stored on disk must fit kLongestFileName bytes.
    QVERIFY2(stored.size() <= kLongestFileName, stored.constData());
    // Decoding the stored bytes as UTF-8 must give back the same name, which fails if a cut falls
    // inside a character.
    QCOMPARE(QString::fromUtf8(stored), temporary);  // no character split
    QVERIFY(temporary.endsWith(".glyphora-Ab3x9Q"));
    if (whole)
        QCOMPARE(temporary, target + ".glyphora-Ab3x9Q");
    else
        QVERIFY(temporary.startsWith(target.left(20)) && temporary.contains('~'));
    // The cut falls after a whole "e" and its accent, so the accent is not separated from its
    // letter.
    if (!whole && target.endsWith(QChar(0x0301))) QVERIFY(temporary.contains(QString("e\u0301~")));

    QVERIFY(IsTemporaryNameOf(temporary, target));
    // Recognition takes any suffix; each check below must reject a name one character short, one
    // longer, or ending in '-' in place of a suffix character.
    QVERIFY(IsTemporaryNameOf(TemporaryNameFor(target, "000000"), target));
    QVERIFY(!IsTemporaryNameOf(target, target));
    QVERIFY(!IsTemporaryNameOf(temporary.chopped(1), target));
    QVERIFY(!IsTemporaryNameOf(temporary + "x", target));
    QVERIFY(!IsTemporaryNameOf(temporary.chopped(1) + "-", target));
    // Another target, even one cut to the same start, has temporaries of its own.
    const QString other = target.chopped(1) + "z";
    QVERIFY(!IsTemporaryNameOf(TemporaryNameFor(other, "Ab3x9Q"), target));
    QVERIFY(!IsTemporaryNameOf(temporary, other));
}

void FileOutputTest::staleTemporaryOfTheTargetIsRemoved_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("short name") << QStringLiteral("签名.bmp");
    QTest::newRow("255-byte name") << QString(85, u'签');
}

// A run killed before its rename leaves its temporary file; the next save of the same
// target removes it, and only it.
void FileOutputTest::staleTemporaryOfTheTargetIsRemoved() {
    QFETCH(QString, target);
    if (kPortableBuild && target.toUtf8().size() > kPortableLongestName)
        QSKIP("the portable build's temporary name would be longer than 255 bytes");
    const QString other = target.chopped(1) + "z";
    // `stale` and `otherStale` are true temporaries, one for the target and one for `other`;
    // `lookAlike` has a five-character suffix and so is not a temporary name.
    const QString stale = TemporaryNameFor(target, "stale1");
    const QString fresh = TemporaryNameFor(target, "fresh1");  // another run's save under way
    const QString otherStale = TemporaryNameFor(other, "stale2");
    const QString lookAlike = TemporaryNameFor(target, "stale");  // not one of ours
    const QString aside = QStringLiteral("另一个.bmp");
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString& name : {target, stale, fresh, otherStale, lookAlike, aside}) {
        WriteFile(dir_->filePath(name), Pattern(kPictureSize, 3));
        // `fresh` keeps its current modification time, as a save still under way would; every
        // other file is made an hour old.
        if (name == fresh) continue;
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    QString reason;
    QVERIFY2(WriteBytesToFile(PathText(dir_->filePath(target)), QByteArray("new"), &reason),
             qPrintable(reason));
    QCOMPARE(ReadAll(dir_->filePath(target)), QByteArray("new"));
    // The listing must lose only `stale`: the recent temporary, the other target's temporary, the
    // look-alike and the unrelated file stay.
    QStringList left{target, fresh, otherStale, lookAlike, aside};
    left.sort();
    QCOMPARE(Entries(dir_->path()), left);
}

namespace {

// The probe's run under strace, its trace of the file calls in `trace`.
int TracedWrite(const QString& path, const QString& trace, const QStringList& inject = {},
                QString* output = nullptr) {
    // Starts from the test's own environment, changed only as below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The reason is Chinese whatever the locale.
    environment.insert("LC_ALL", "C");
    environment.insert("LANG", "C");
    environment.remove("LANGUAGE");
    // LeakSanitizer cannot run under ptrace; in a sanitizer build it would end the probe.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    // Adds detect_leaks=0 to any options already set, joined with ':' as ASan options are.
    environment.insert("ASAN_OPTIONS",
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
    // -f follows child processes, -qq quiets strace's own messages, -o writes the trace to a file,
    // and -e keeps only the open, rename, sync and close calls ReadTrace looks for.
    const QStringList options =
        QStringList{"-f", "-qq",
                    "-o", trace,
                    "-e", "trace=open,openat,rename,renameat,renameat2,fsync,fdatasync,close"} +
        inject;
    // The caller treats -1 as strace not running here; otherwise it is the probe's status, with
    // the probe's output placed in `output` when one is given.
    return RunUnderStrace(options, FILE_OUTPUT_PROBE, {path, "new"}, output, environment);
}

// What the trace shows of a save to `path`: each step's line number, or -1 when missing.
struct SaveInTrace {
    // Each field holds the index of the matching trace line, so the tests can compare them to
    // check the order of the steps.
    int temporaryCreated = -1;
    int temporarySynced = -1;
    int renamed = -1;
    int folderOpened = -1;
    int folderSynced = -1;
    // The text after "= " on the folder's fsync line, such as "0" or "-1 EIO" and its explanation.
    QString folderSyncResult;
};

SaveInTrace ReadTrace(const QString& trace, const QString& path) {
    QFile file(trace);
    // An unreadable trace gives every step as -1, so the order checks then fail.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The paths are escaped so that any character in them is matched literally.
    const QString target = QRegularExpression::escape(path);
    const QString folder = QRegularExpression::escape(QFileInfo(path).absolutePath());
    // Exclusive creation of the target's temporary name with six word characters; the descriptor
    // it returns is captured.
    const QRegularExpression created(
        "openat\\(AT_FDCWD, \"" + target +
        "\\.glyphora-\\w{6}\", [^)]*O_CREAT\\|O_EXCL[^)]*\\)\\s+= (\\d+)");
    // A rename, renameat or renameat2 from the temporary name to the target that succeeded.
    const QRegularExpression renamed("rename(at2?)?\\(.*\"" + target +
                                     "\\.glyphora-\\w{6}\", .*\"" + target + "\".*\\)\\s+= 0");
    // The target's folder opened read-only as a directory; its descriptor is captured.
    const QRegularExpression folderOpened("openat\\(AT_FDCWD, \"" + folder +
                                          "\", O_RDONLY[^)]*O_DIRECTORY\\)\\s+= (\\d+)");
    SaveInTrace save;
    QString temporaryFd;
    QString folderFd;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The branches exclude each other, so one line counts for at most one step.
        if (const auto m = created.match(line); m.hasMatch()) {
            save.temporaryCreated = i;
            temporaryFd = m.captured(1);
        } else if (!temporaryFd.isEmpty() && save.temporarySynced < 0 &&
                   line.contains(QRegularExpression("fdatasync\\(" + temporaryFd + "\\)\\s+= 0"))) {
            save.temporarySynced = i;
        } else if (renamed.match(line).hasMatch()) {
            save.renamed = i;
        } else if (const auto f = folderOpened.match(line); f.hasMatch()) {
            save.folderOpened = i;
            folderFd = f.captured(1);
        } else if (!folderFd.isEmpty() && line.contains(" fsync(" + folderFd + ")")) {
            save.folderSynced = i;
            save.folderSyncResult = line.section("= ", 1);
        }
    }
    return save;
}

}  // namespace

// Linux only (strace): the temporary file is synced before the rename, the folder after.
void FileOutputTest::folderIsSyncedAfterTheRename() {
    if (kPortableBuild)
        QSKIP("the portable build saves through the toolkit, which syncs no folder");
    const QString path = dir_->filePath("picture.bmp");
    WriteFile(path, "old");
    const QString trace = dir_->filePath("trace");
    const int status = TracedWrite(path, trace);
    // Tests that need strace are skipped, not failed, where strace cannot run.
    if (status == -1) QSKIP("strace cannot run here");
    QCOMPARE(status, 0);
    QCOMPARE(ReadAll(path), QByteArray("new"));
    const SaveInTrace save = ReadTrace(trace, path);
    // The trace file is removed before the listing, which must then show only the picture.
    QFile::remove(trace);
    QCOMPARE(Entries(dir_->path()), QStringList{"picture.bmp"});

    // Each step must exist and come strictly after the one before it.
    QVERIFY(save.temporaryCreated >= 0);
    QVERIFY(save.temporarySynced > save.temporaryCreated);
    QVERIFY(save.renamed > save.temporarySynced);
    QVERIFY(save.folderOpened > save.renamed);
    QVERIFY(save.folderSynced > save.folderOpened);
    QCOMPARE(save.folderSyncResult, QString("0"));
}

// Linux only (strace injects the failure): the picture is in place, but the user is told
// that it may not be on the disk.
void FileOutputTest::failedFolderSyncIsReported() {
    if (kPortableBuild)
        QSKIP("the portable build saves through the toolkit, which syncs no folder");
    const QString path = dir_->filePath("picture.bmp");
    WriteFile(path, "old");
    const QString trace = dir_->filePath("trace");
    QString reason;
    // Every fsync fails with EIO; the temporary is synced with fdatasync, so only the folder's
    // sync is hit.
    const int status = TracedWrite(path, trace, {"-e", "inject=fsync:error=EIO"}, &reason);
    if (status == -1) QSKIP("strace cannot run here");
    const SaveInTrace save = ReadTrace(trace, path);
    QFile::remove(trace);
    // Status 1 with the reason "the new picture is written, but it cannot be confirmed that it is
    // saved to disk", followed by the reason for EIO.
    QCOMPARE(status, 1);
    QCOMPARE(reason, QStringLiteral("新的图片已写入，但无法确认它已经保存到磁盘上：") +
                         SaveFailureReason(EIO));
    // The folder sync came after a rename that took place, and it is the call that failed.
    QVERIFY(save.folderSynced > save.renamed && save.renamed > 0);
    QVERIFY2(save.folderSyncResult.startsWith("-1 EIO"), qPrintable(save.folderSyncResult));
    // Even though the save reports a failure, the new picture is in place and no temporary file is
    // left.
    QCOMPARE(ReadAll(path), QByteArray("new"));
    QCOMPARE(Entries(dir_->path()), QStringList{"picture.bmp"});
}

// A test application without a GUI; the tests need only the event loop and file access.
QTEST_GUILESS_MAIN(FileOutputTest)
#include "test_file_output.moc"
