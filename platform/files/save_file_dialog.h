#pragma once

#include <QFileDialog>

// Qt's own save dialog, which by itself accepts a name in a folder that does not exist.
// With `pathMustExist` such a name is refused with a warning and the dialog stays open,
// before the dialog's own overwrite question can be asked.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

  public:
    SaveFileDialog(QWidget* owner, bool pathMustExist);

    // Names whose extension is none of these (in lower case) get the default suffix added
    // to the one they have, before the dialog asks about an existing file.
    void SetTypeExtensions(const QStringList& extensions) { typeExtensions_ = extensions; }

    void accept() override;

  private:
    bool pathMustExist_;
    QStringList typeExtensions_;
};
