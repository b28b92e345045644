/*
 * Tests the file-dialog control of the loaded main window, which opens Qt's own save dialog, modal
 * to that window. Each test scripts the dialogs and message boxes with a ModalScript whose
 * handlers run in order as each one appears. The test then checks what Look recorded, the path
 * FileName returns, which files are on disk and where the focus returns. init gives every test a
 * fresh temporary folder as the current directory and a freshly loaded main window, and cleanup
 * unloads it. Two tests build their own controls from FileDialogSettings to cover other filters,
 * titles and options.
 */
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "control_registry.h"
#include "file_dialog_control.h"
#include "files_on_disk.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "main_window_refs.h"
#include "modal_script.h"
#include "shared_lists.h"
#include "web_strip.h"

namespace {

// What a dialog looked like while it was open.
struct Seen {
    // Each field is read from the open dialog by Look, so that checks can run after the dialog has
    // closed.
    QString title;
    QStringList typesShown;
    QString typeSelected;
    QString folder;
    QString name;
    QString suffix;
    bool confirmsOverwrite = false;
    bool qtsOwnDialog = false;
    bool saves = false;
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
};

Seen Look(QFileDialog* dialog) {
    Seen seen;
    seen.title = dialog->windowTitle();
    // Qt's own dialog names its type list "fileTypeCombo"; if it is not found, typesShown and
    // typeSelected stay empty.
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    for (int i = 0; types != nullptr && i < types->count(); ++i)
        seen.typesShown.append(types->itemText(i));
    if (types != nullptr) seen.typeSelected = types->currentText();
    seen.folder = dialog->directory().absolutePath();
    seen.name = NameField(dialog);
    seen.suffix = dialog->defaultSuffix();
    // The overwrite question is asked unless DontConfirmOverwrite is set, so the flag is inverted
    // here.
    seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    seen.qtsOwnDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
    seen.saves = dialog->acceptMode() == QFileDialog::AcceptSave;
    seen.owner = dialog->parentWidget();
    seen.modality = dialog->windowModality();
    return seen;
}

void Answer(QMessageBox* box, QMessageBox::StandardButton button) {
    QAbstractButton* pressed = box->button(button);
    // A QVERIFY failure here returns only from this helper; the failure is still recorded for the
    // running test.
    QVERIFY(pressed != nullptr);
    pressed->click();
}

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theSaveDialogAsTheWindowDescribesIt();
    void typedNameBecomesTheFullPath_data();
    void typedNameBecomesTheFullPath();
    void existingFileIsChosenOnlyAfterItsQuestion();
    void nameInAMissingFolderIsRefusedAndTheDialogStays();
    void nextOpenStartsAtTheKeptPathAndCancelKeepsIt();
    void firstOpenStartsWhereTheUserKeepsPictures_data();
    void firstOpenStartsWhereTheUserKeepsPictures();
    void mainWindowTakesNoInputWhileTheDialogIsOpen();
    void otherSettings();
    void typePickedInTheListGivesABareNameItsExtension();

  private:
    // Lives as long as the test object, so Qt's dialog history stays in one throwaway folder for
    // the whole run.
    QTemporaryDir config_;
    // Replaced in each init, so every test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> dir_;
    LoadedWindow* window_ = nullptr;
    FileDialogControl* control_ = nullptr;
    QWidget* saveButton_ = nullptr;
};

void FileDialogTest::initTestCase() {
    // Qt's dialog keeps its history there; keep it out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

void FileDialogTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The new folder becomes the current directory, so Entries on it shows whether choosing a name
    // wrote anything there.
    QVERIFY(QDir::setCurrent(dir_->path()));
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // The dialog control of the loaded window, looked up through the registry rather than through
    // the widget tree.
    control_ = ControlRegistry::FindAs<FileDialogControl>(通用对话框1);
    QVERIFY(control_ != nullptr);
    saveButton_ = window_->findChild<QWidget*>("按钮2");
    // The Save button holds the focus before each dialog, so tests can check that the focus
    // returns to it afterwards.
    saveButton_->setFocus();
}

void FileDialogTest::cleanup() {
    UnloadMainWindow();
}

void FileDialogTest::theSaveDialogAsTheWindowDescribesIt() {
    Seen seen;
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        seen = Look(dialog);
        Cancel(dialog);
    });
    // Open returns false when the dialog is cancelled.
    QVERIFY(!control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    // The toolkit's own title, in Chinese as the program shows it.
    QCOMPARE(seen.title, QString("另存为"));
    // The window describes a single type, which is both listed and selected.
    QCOMPARE(seen.typesShown, QStringList{"位图文件(*.bmp)"});
    QCOMPARE(seen.typeSelected, QString("位图文件(*.bmp)"));
    QCOMPARE(seen.name, QString());
    QCOMPARE(seen.suffix, QString("bmp"));
    QVERIFY(seen.confirmsOverwrite);
    QVERIFY(seen.qtsOwnDialog);
    QVERIFY(seen.saves);
    QCOMPARE(seen.owner, window_);
    QCOMPARE(seen.modality, Qt::WindowModal);
    // Cancel: nothing chosen, nothing written, the focus back on the Save button.
    QCOMPARE(control_->FileName(), Text::FromBytes("", 0));
    QCOMPARE(Entries(dir_->path()), QStringList());
    QTRY_COMPARE(QApplication::focusWidget(), saveButton_);
}

void FileDialogTest::typedNameBecomesTheFullPath_data() {
    QTest::addColumn<QString>("typed");  // "@" stands for the test's folder
    QTest::addColumn<QString>("chosen");
    QTest::newRow("bare name gets the extension") << "签名"
                                                  << "@/签名.bmp";
    QTest::newRow("other extension stays") << "a.txt"
                                           << "@/a.txt";
    QTest::newRow("extension in capitals stays") << "签名.BMP"
                                                 << "@/签名.BMP";
    // The typed path includes a space and a character outside the Basic Multilingual Plane, and it
    // still gets the extension.
    QTest::newRow("full path") << "@/子文件夹/苏墨 亅𠀀"
                               << "@/子文件夹/苏墨 亅𠀀.bmp";
    // In UTF-8 each 签 is 3 bytes, so 83 of them make 249 bytes; "ab" brings that to 251 and ".bmp"
    // to exactly 255.
    QTest::newRow("name near 255 bytes") << QString(83, u'签') + "ab"
                                         << "@/" + QString(83, u'签') + "ab.bmp";
}

void FileDialogTest::typedNameBecomesTheFullPath() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QVERIFY(QDir(dir_->path()).mkdir("子文件夹"));
    // "@" in both columns becomes the test's folder, which only exists once the test runs.
    typed.replace('@', dir_->path());
    chosen.replace('@', dir_->path());
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        dialog->setDirectory(dir_->path());
        TypeNameAndConfirm(dialog, typed);
    });
    QVERIFY(control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QCOMPARE(control_->FileName().ToQString(), QDir::toNativeSeparators(chosen));
    // The path must match both as a QString and as the control's own Text form.
    QCOMPARE(control_->FileName(), Text::FromQString(QDir::toNativeSeparators(chosen)));
    // Choosing writes nothing.
    QCOMPARE(Entries(dir_->path()), QStringList{"子文件夹"});
    QTRY_COMPARE(QApplication::focusWidget(), saveButton_);
}

void FileDialogTest::existingFileIsChosenOnlyAfterItsQuestion() {
    // A file of that name exists already, so confirming the bare name "签名" must raise the
    // overwrite question.
    QFile old(dir_->filePath("签名.bmp"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QString question;
    bool stillOpenAfterNo = false;
    ModalScript script;
    // The handlers run in this order: answer No, which keeps the dialog open; type the name again;
    // then answer Yes.
    script
        .OnFileDialog([&](QFileDialog* dialog) {
            dialog->setDirectory(dir_->path());
            TypeNameAndConfirm(dialog, "签名");
        })
        .OnMessageBox([&](QMessageBox* box) {
            question = box->text();
            Answer(box, QMessageBox::No);
        })
        .OnFileDialog([&](QFileDialog* dialog) {
            stillOpenAfterNo = dialog->isVisible();
            TypeNameAndConfirm(dialog, "签名");
        })
        .OnMessageBox([&](QMessageBox* box) { Answer(box, QMessageBox::Yes); });
    QVERIFY(control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    // The question names the file with its extension: the one that will be written.
    QVERIFY2(question.contains("签名.bmp"), qPrintable(question));
    QVERIFY(stillOpenAfterNo);
    QCOMPARE(control_->FileName().ToQString(), dir_->filePath("签名.bmp"));
    // The old file is still the only entry: choosing a name creates no file of its own.
    QCOMPARE(Entries(dir_->path()), QStringList{"签名.bmp"});
}

void FileDialogTest::nameInAMissingFolderIsRefusedAndTheDialogStays() {
    const QString missing = dir_->filePath("不存在");
    QString warning;
    bool ownedByTheDialog = false;
    bool stillOpen = false;
    ModalScript script;
    // The typed folder does not exist, so the dialog must warn instead of accepting.
    script.OnFileDialog([&](QFileDialog* dialog) { TypeNameAndConfirm(dialog, missing + "/签名"); })
        .OnMessageBox([&](QMessageBox* box) {
            warning = box->text();
            // The warning belongs to the dialog, not the main window, so closing it returns to the
            // dialog.
            ownedByTheDialog = qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr;
            Answer(box, QMessageBox::Ok);
        })
        .OnFileDialog([&](QFileDialog* dialog) {
            stillOpen = dialog->isVisible();
            Cancel(dialog);
        });
    QVERIFY(!control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QVERIFY2(warning.contains(QDir::toNativeSeparators(missing)), qPrintable(warning));
    QVERIFY(ownedByTheDialog);
    QVERIFY(stillOpen);
    QCOMPARE(Entries(dir_->path()), QStringList());
    // After the warning and a cancel, no path was chosen.
    QCOMPARE(control_->FileName(), Text::FromBytes("", 0));
}

void FileDialogTest::nextOpenStartsAtTheKeptPathAndCancelKeepsIt() {
    QVERIFY(QDir(dir_->path()).mkdir("子文件夹"));
    const QString first = dir_->filePath("子文件夹/签名.bmp");
    {
        ModalScript script;
        script.OnFileDialog([&](QFileDialog* dialog) { TypeNameAndConfirm(dialog, first); });
        QVERIFY(control_->Open());
        QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    }
    // Changing the current directory to the root shows that the kept path is absolute and not
    // resolved against the current folder.
    QVERIFY(QDir::setCurrent(QDir::rootPath()));  // the kept path does not depend on it
    Seen cancelled;
    Seen confirmed;
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        cancelled = Look(dialog);
        Cancel(dialog);
    });
    QVERIFY(!control_->Open());
    // A cancelled open leaves the earlier choice in place.
    QCOMPARE(control_->FileName().ToQString(), first);
    script.OnFileDialog([&](QFileDialog* dialog) {
        confirmed = Look(dialog);
        // Confirming the name the dialog already shows must give back the same path.
        TypeNameAndConfirm(dialog, NameField(dialog));
    });
    QVERIFY(control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    // Both the cancelled and the confirmed open started in the kept folder, with the kept name
    // filled in.
    for (const Seen& seen : {cancelled, confirmed}) {
        QCOMPARE(seen.folder, dir_->filePath("子文件夹"));
        QCOMPARE(seen.name, QString("签名.bmp"));
    }
    QCOMPARE(control_->FileName().ToQString(), first);
}

void FileDialogTest::firstOpenStartsWhereTheUserKeepsPictures_data() {
    QTest::addColumn<QString>("made");      // the folder made in the home, if any
    QTest::addColumn<QString>("userDirs");  // the desktop's user-dirs.dirs, if any
    QTest::addColumn<QString>("start");     // relative to the home
    QTest::newRow("pictures folder") << "Pictures" << QString() << "Pictures";
    QTest::newRow("no pictures folder") << QString() << QString() << "";
    QTest::newRow("the desktop's own folder") << "图片"
                                              << R"(XDG_PICTURES_DIR="$HOME/图片")"
                                              << "图片";
    // user-dirs.dirs names 图片, which does not exist, so the dialog starts in the home itself and
    // not in Pictures.
    QTest::newRow("the desktop's folder is missing") << "Pictures"
                                                     << R"(XDG_PICTURES_DIR="$HOME/图片")"
                                                     << "";
    // When user-dirs.dirs names the home itself as the pictures folder, the dialog starts in the
    // home.
    QTest::newRow("the desktop names the home") << QString() << R"(XDG_PICTURES_DIR="$HOME/")"
                                                << "";
}

// The current folder is the program's own (here the test's folder); the first dialog
// opens elsewhere, and a bare name typed into it lands there.
void FileDialogTest::firstOpenStartsWhereTheUserKeepsPictures() {
    QFETCH(QString, made);
    QFETCH(QString, userDirs);
    QFETCH(QString, start);
    const QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The guard puts HOME and XDG_CONFIG_HOME back even when a QVERIFY below ends the test early.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    // The config folder moves with the home, so user-dirs.dirs is read from the temporary home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    if (!made.isEmpty()) QVERIFY(QDir(home.path()).mkpath(made));
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath(".config"));
        QFile file(home.filePath(".config/user-dirs.dirs"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userDirs.toUtf8() + "\n");
    }
    // cleanPath removes the trailing slash left when start is empty, so the home itself compares
    // equal.
    const QString folder = QDir::cleanPath(home.path() + "/" + start);
    Seen seen;
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        seen = Look(dialog);
        TypeNameAndConfirm(dialog, "签名");
    });
    QVERIFY(control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QCOMPARE(seen.folder, folder);
    QCOMPARE(seen.name, QString());
    QCOMPARE(control_->FileName().ToQString(), QDir::toNativeSeparators(folder + "/签名.bmp"));
    // Nothing landed in the current folder: the bare name went to the start folder, not the
    // working directory.
    QCOMPARE(Entries(dir_->path()), QStringList());
}

void FileDialogTest::mainWindowTakesNoInputWhileTheDialogIsOpen() {
    auto* preview = window_->findChild<QPushButton*>("按钮1");
    QSignalSpy clicked(preview, &QAbstractButton::clicked);
    const QPoint centre = preview->mapTo(window_, preview->rect().center());
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        // A click as the window system delivers it, not straight to the widget.
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, centre);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        Cancel(dialog);
    });
    QVERIFY(!control_->Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QCOMPARE(clicked.count(), 0);
    // The Escape sent to the main window did not unload it.
    QVERIFY(LoadedWindow::Find(kMainWindowNumber) != nullptr);
    // Without the dialog the same click reaches the button.
    QTRY_VERIFY(window_->isActiveWindow());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(clicked.count(), 1);
}

// Covers a second control built from its own settings: a title, a filter of description and
// pattern pairs separated by "|", initialFilter 1 selecting the second type, no default extension
// and no overwrite question.
void FileDialogTest::otherSettings() {
    const QString start = dir_->filePath("开始");
    QVERIFY(QDir().mkdir(start));
    const QByteArray folder = start.toUtf8();
    const FileDialogSettings settings = {
        .kind = FileDialogKind::Save,
        .title = "另存为图片",
        .filter = "文本|*.txt|位图|*.bmp;*.dib|",
        .initialFilter = 1,
        .initialFolder = folder.constData(),
        .defaultExtension = "",
        .promptOverwrite = false,
        .pathMustExist = false,
    };
    FileDialogControl control(window_, settings);
    QFile old(start + "/旧");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    Seen seen;
    ModalScript script;
    script.OnFileDialog([&](QFileDialog* dialog) {
        seen = Look(dialog);
        TypeNameAndConfirm(dialog, "旧");
    });
    // No extension is added and no question asked.
    QVERIFY(control.Open());
    QVERIFY2(script.Finished(), qPrintable(script.Failure()));
    QCOMPARE(control.FileName().ToQString(), start + "/旧");
    QCOMPARE(seen.title, QString("另存为图片"));
    // The trailing "|" in the filter adds no third type.
    QCOMPARE(seen.typesShown, (QStringList{"文本", "位图"}));
    QCOMPARE(seen.typeSelected, QString("位图"));
    QCOMPARE(seen.folder, start);
    QCOMPARE(seen.suffix, QString());
    // promptOverwrite false: the existing file 旧 is chosen without a message box.
    QVERIFY(!seen.confirmsOverwrite);

    // Without pathMustExist a missing folder is the caller's problem.
    script.OnFileDialog([&](QFileDialog* dialog) { TypeNameAndConfirm(dialog, start + "/无/a"); });
    QVERIFY(control.Open());
    QCOMPARE(control.FileName().ToQString(), start + "/无/a");

    // Only save dialogs exist.
    FileDialogSettings open = settings;
    open.kind = FileDialogKind::Open;
    // Open fails at once for an Open kind, and no modal dialog is left behind.
    QVERIFY(!FileDialogControl(window_, open).Open());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// With several types, the extension a bare name gets follows the type the user picks; a
// typed extension stays.
void FileDialogTest::typePickedInTheListGivesABareNameItsExtension() {
    const QByteArray folder = dir_->path().toUtf8();
    const FileDialogSettings settings = {
        .kind = FileDialogKind::Save,
        .filter = "PNG 图片(*.png)|*.png|SVG 图片(*.svg)|*.svg",
        .initialFolder = folder.constData(),
        .defaultExtension = "png",
        .promptOverwrite = true,
        .pathMustExist = true,
    };
    FileDialogControl control(window_, settings);
    const struct {
        bool pickSecond;
        QString typed;
        QString chosen;
    } cases[] = {
        {false, "签名", "签名.png"},
        {true, "签名", "签名.svg"},
        {true, "签名.png", "签名.png"},
    };
    for (const auto& step : cases) {
        ModalScript script;
        script.OnFileDialog([&](QFileDialog* dialog) {
            // The control keeps the last chosen name, so the name field is cleared before each
            // case types its own.
            dialog->selectFile(QString());
            if (step.pickSecond) {
                // As a user picks from the list with the keyboard.
                auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
                QVERIFY(types != nullptr);
                // Down moves the type list from its first entry to the second, as a user would
                // with the keyboard.
                QTest::keyClick(types, Qt::Key_Down);
                QCOMPARE(types->currentIndex(), 1);
            }
            TypeNameAndConfirm(dialog, step.typed);
        });
        QVERIFY(control.Open());
        QVERIFY2(script.Finished(), qPrintable(script.Failure()));
        // A bare name takes the extension of the type picked; "签名.png" keeps its own extension
        // even with SVG picked.
        QCOMPARE(control.FileName().ToQString(), dir_->filePath(step.chosen));
    }
}

QTEST_MAIN(FileDialogTest)
#include "test_file_dialog.moc"
