// The floor of the program's memory: the least Qt Widgets program that does what the
// program's first frame needs, and no more. It registers the six stand-in faces, draws
// the six preview boards (white names on black, each titled with its style) into images
// before it shows them in one window of the main window's size, and reports its first
// frame as bare_window.cpp does.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "first_frame.h"
#include "style_table.h"

namespace {

// Each board as the program draws it at start: the style's label, and the starting name
// in the face that stands in for the style's family.
QImage DrawBoard(const SignatureStyle& style) {
    QImage image(180, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont label(QStringLiteral("Noto Serif CJK SC"));
    label.setPointSize(9);
    painter.setFont(label);
    painter.drawText(5, 5 + painter.fontMetrics().ascent(), QString::fromUtf8(style.label));
    QFont name(QString::fromUtf8(style.faces.standIns[0]));
    name.setPointSize(style.size);
    painter.setFont(name);
    const bool latin = style.name == NameSource::LatinName;
    painter.drawText(image.rect(), Qt::AlignCenter,
                     latin ? QStringLiteral("Dadaz") : QStringLiteral("苏墨"));
    return image;
}

class BoardsWindow : public QWidget {
  public:
    BoardsWindow() {
        for (const SignatureStyle& style : kStyleTable)
            images_.push_back(DrawBoard(style));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < int(images_.size()); ++i)
            painter.drawImage(8 + 216 * (i % 2), 64 + 112 * (i / 2), images_[i]);
    }

  private:
    std::vector<QImage> images_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The build and the install keep the faces in share/glyphora/fonts beside bin/.
    const QDir fonts(QApplication::applicationDirPath() + "/../share/glyphora/fonts");
    for (const QString& face : fonts.entryList({"*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(face));
    BoardsWindow window;
    window.setWindowTitle("boards");
    window.setObjectName("boards");
    window.setFixedSize(415, 556);
    ReportFirstFrame(&application, "boards", QApplication::arguments());
    window.show();
    return QApplication::exec();
}
