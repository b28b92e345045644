// A name typed in a save dialog is saved under exactly that name, in the folder typed,
// whatever characters it holds; nothing is written anywhere else. Qt's own dialog reads
// a quote as the separator of several names, so quotes are the case to watch.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "composite_picture.h"
#include "control_properties.h"
#include "drawing_board.h"
#include "files_on_disk.h"
#include "main_window_fixture.h"
#include "modal_script.h"
#include "signature_save_dialogs.h"
#include "signature_use.h"

namespace {

constexpr qsizetype kPictureSize = 54 + 3 * 360 * 300;

// The two save dialogs of the main window, with the extension a bare name gets.
struct SaveDialog {
    const char* what;
    QString extension;
    std::function<void()> open;
    std::function<bool(const QByteArray&)> wrote;
};

QList<SaveDialog> SaveDialogs() {
    return {
        {"保存图片", "bmp", [] { SaveCompositePicture(); },
         [](const QByteArray& bytes) {
             return bytes.size() == kPictureSize && bytes.startsWith("BM");
         }},
        {"另存签名", "png",
         [] {
             // Kept for the run, as the main window keeps its own.
             static SignatureSaveDialogs dialogs(nullptr);
             SaveBoardSignature(*FindBoard(画板1), dialogs.Signature());
         },
         [](const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }},
    };
}

// Types the name key by key, as a user does, and presses Return.
void TypeAndReturn(QFileDialog* dialog, const QString& typed) {
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(field != nullptr);
    field->setFocus();
    field->clear();
    // One key per character, with the character as its text: Chinese ones included.
    for (const QChar character : typed)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    QCOMPARE(field->text(), typed);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class TypedFileNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedUnderExactlyTheNameTyped_data();
    void savedUnderExactlyTheNameTyped();
    void nameWithAQuoteAsksBeforeReplacingAndNeedsItsFolder();

  private:
    QTemporaryDir home_;
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> current_;
};

void TypedFileNamesTest::initTestCase() {
    QVERIFY(home_.isValid());
    // The first dialog of a run opens in the home folder: one of the test's own.
    qputenv("HOME", QFile::encodeName(home_.path()));
    // Qt's dialog keeps its history there, outside the folders watched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

void TypedFileNamesTest::init() {
    current_ = std::make_unique<QTemporaryDir>();
    QVERIFY(current_->isValid());
    QVERIFY(QDir::setCurrent(current_->path()));
    LoadedWindow* window = LoadMainWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TypedFileNamesTest::cleanup() {
    UnloadMainWindow();
}

void TypedFileNamesTest::savedUnderExactlyTheNameTyped_data() {
    // "@" stands for the folder saved in, "{e}" for the dialog's extension. With a
    // folder typed, the dialog is left in the current folder, where a name cut at its
    // quote would land.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("quote") << R"(a"b.{e})"
                           << R"(a"b.{e})";
    QTest::newRow("quote, extension added") << R"(a"b)"
                                            << R"(a"b.{e})";
    QTest::newRow("name in quotes") << R"("签名".{e})"
                                    << R"("签名".{e})";
    QTest::newRow("many odd characters") << R"(苏墨 (1) #?*<>|"'$&;.{e})"
                                         << R"(苏墨 (1) #?*<>|"'$&;.{e})";
    QTest::newRow("apostrophe") << "it's.{e}"
                                << "it's.{e}";
    QTest::newRow("star") << "*.{e}"
                          << "*.{e}";
    QTest::newRow("question mark") << "?.{e}"
                                   << "?.{e}";
    QTest::newRow("bar") << "a|b.{e}"
                         << "a|b.{e}";
    QTest::newRow("backslash") << R"(a\b.{e})"
                               << R"(a\b.{e})";
    QTest::newRow("leading dash") << "-n.{e}"
                                  << "-n.{e}";
    QTest::newRow("trailing space") << "签名.{e} "
                                    << "签名.{e} ";
    QTest::newRow("folder typed, quote") << R"(@/a"b.{e})"
                                         << R"(a"b.{e})";
    QTest::newRow("folder typed, quote, extension added") << R"(@/"a" "b")"
                                                          << R"("a" "b".{e})";
    QTest::newRow("folder typed, star") << "@/*.{e}"
                                        << "*.{e}";
}

void TypedFileNamesTest::savedUnderExactlyTheNameTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QString current = QDir::currentPath();
    const QStringList currentBefore = Entries(current);
    const QStringList homeBefore = Entries(home_.path());
    for (const SaveDialog& dialog : SaveDialogs()) {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = QString(saved).replace("{e}", dialog.extension);
        const QString keys =
            QString(typed).replace("{e}", dialog.extension).replace('@', folder.path());
        const bool folderTyped = typed.startsWith('@');
        ModalScript script;
        script.OnFileDialog([&](QFileDialog* shown) {
            shown->setDirectory(folderTyped ? current : folder.path());
            TypeAndReturn(shown, keys);
        });
        dialog.open();
        QVERIFY2(script.Finished(), qPrintable(dialog.what + (": " + script.Failure())));
        QCOMPARE(Entries(folder.path()), QStringList{name});
        QVERIFY2(dialog.wrote(ReadAll(folder.filePath(name))), dialog.what);
        QCOMPARE(QDir::currentPath(), current);
        QCOMPARE(Entries(current), currentBefore);
        QCOMPARE(Entries(home_.path()), homeBefore);
    }
}

// A name taken whole passes the same checks as any other: an existing file is replaced
// only after the dialog's question, which names it, and a missing folder is refused.
void TypedFileNamesTest::nameWithAQuoteAsksBeforeReplacingAndNeedsItsFolder() {
    for (const SaveDialog& dialog : SaveDialogs()) {
        const QTemporaryDir folder;
        const QString name = R"(a"b.)" + dialog.extension;
        WriteFile(folder.filePath(name), "old");
        WriteFile(folder.filePath("b." + dialog.extension), "other");
        QString question;
        QString warning;
        bool stillOpen = false;
        ModalScript script;
        script
            .OnFileDialog([&](QFileDialog* shown) {
                shown->setDirectory(folder.path());
                TypeAndReturn(shown, folder.filePath("不存在/" + name));
            })
            .OnMessageBox([&](QMessageBox* box) {
                warning = box->text();
                box->button(QMessageBox::Ok)->click();
            })
            .OnFileDialog([&](QFileDialog* shown) { TypeAndReturn(shown, name); })
            .OnMessageBox([&](QMessageBox* box) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            })
            .OnFileDialog([&](QFileDialog* shown) {
                stillOpen = shown->isVisible();
                TypeAndReturn(shown, name);
            })
            .OnMessageBox([&](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        dialog.open();
        QVERIFY2(script.Finished(), qPrintable(dialog.what + (": " + script.Failure())));
        QVERIFY2(warning.contains(folder.filePath("不存在")), qPrintable(warning));
        QVERIFY2(question.contains(name), qPrintable(question));
        QVERIFY(stillOpen);
        QCOMPARE(Entries(folder.path()), (QStringList{name, "b." + dialog.extension}));
        QVERIFY2(dialog.wrote(ReadAll(folder.filePath(name))), dialog.what);
        QCOMPARE(ReadAll(folder.filePath("b." + dialog.extension)), QByteArray("other"));
    }
}

QTEST_MAIN(TypedFileNamesTest)
#include "test_typed_file_names.moc"
