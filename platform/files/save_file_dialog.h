#pragma once

#include <QFileDialog>

// Qt's own save dialog, which by itself accepts a name in a folder that does not exist.
// With `pathMustExist` such a name is refused with a warning and the dialog stays open,
// before the dialog's own overwrite question can be asked.
// A typed name that the toolkit would split at its quotes is taken whole: the file is
// the one named, in the folder typed, after the same checks and question.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

  public:
    SaveFileDialog(QWidget* owner, bool pathMustExist);

    // Names whose extension is none of these (in lower case, spaces around it aside) get
    // the default suffix added to the one they have, before the dialog asks about an
    // existing file.
    void SetTypeExtensions(const QStringList& extensions) { typeExtensions_ = extensions; }

    void accept() override;

    // The full path confirmed, completed with the default suffix; empty when none was.
    QString ChosenFile() const;

  private:
    // Refuses, with a warning, a name that cannot be saved as typed.
    bool Refused(const QString& path);
    // Accepts a name typed with quotes, asking about an existing file first.
    void AcceptWhole(const QString& path);
    // The path with the default suffix added where its extension is none of the types'.
    QString WithTypeExtension(const QString& path) const;

    bool pathMustExist_;
    QStringList typeExtensions_;
    QString typedWhole_;
};
