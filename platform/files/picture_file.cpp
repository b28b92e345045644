#include "picture_file.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "breakable_path.h"
#include "file_output.h"
#include "focus_return.h"

namespace {

QString WarningText(const QString& what, const QString& shownPath, const QString& reason) {
    return QStringLiteral("%1没有保存到\n%2\n\n%3").arg(what, WithLineBreaks(shownPath), reason);
}

// How many whole characters of the path the box can show and still fit the screen's
// height. The box wraps its text at about half the screen's width (at most 500 pixels,
// as the toolkit lays it out); the path's lines must leave room for the rest of the box.
qsizetype PathCharactersThatFit(const QWidget* owner, const QString& path, const QString& reason) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QApplication::primaryScreen();
    if (screen == nullptr) return path.size();
    const QRect room = screen->availableGeometry();
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    const int lineWidth = std::max(100, std::min(room.width() / 2, 500) - 100);
    const int otherLines = 4 + metrics.horizontalAdvance(reason) / lineWidth;
    const int pathLines = room.height() * 3 / 4 / metrics.lineSpacing() - otherLines;
    const int widestCharacter =
        std::max(metrics.horizontalAdvance(QChar(u'签')), metrics.horizontalAdvance(QChar(u'W')));
    return std::max<qsizetype>(40, qsizetype(pathLines) * (lineWidth / widestCharacter));
}

}  // namespace

bool SavePictureOrWarn(QWidget* owner, const Text& path, const QByteArray& picture,
                       const QString& title, const QString& what) {
    QString reason;
    // An empty picture must not replace the file with 0 bytes.
    if (picture.isEmpty()) {
        reason = QStringLiteral("无法生成%1。").arg(what);
    } else if (WriteBytesToFile(path, picture, &reason)) {
        return true;
    }
    const FocusReturn focusReturn(owner);
    const QString fullPath = path.ToQString();
    const QString shownPath =
        CutInTheMiddle(fullPath, PathCharactersThatFit(owner, fullPath, reason));
    QMessageBox box(QMessageBox::Warning, title, WarningText(what, shownPath, reason),
                    QMessageBox::Ok, owner);
    // The path and the reason can be selected and copied, to look the file up or to ask
    // for help.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    return false;
}
