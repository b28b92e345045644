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
#include <array>
#include <vector>

#include "first_frame.h"

namespace {

struct Board {
    const char* face;  // the stand-in's file in the program's font folder
    const char* family;
    const char* label;
    const char* name;
    int points;
};

const std::array<Board, 6> kBoards = {{
    {"zcool-xiaowei.ttf", "ZCOOL XiaoWei", "篆体签", "苏墨", 36},
    {"liu-jian-mao-cao.ttf", "Liu Jian Mao Cao", "草书签", "苏墨", 36},
    {"long-cang.ttf", "Long Cang", "行书签", "苏墨", 36},
    {"zhi-mang-xing.ttf", "Zhi Mang Xing", "艺术签", "苏墨", 36},
    {"dancing-script.ttf", "Dancing Script", "英文签", "Dadaz", 28},
    {"kaushan-script.ttf", "Kaushan Script", "英文签", "Dadaz", 28},
}};

QImage DrawBoard(const Board& board) {
    QImage image(180, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont label(QStringLiteral("Noto Serif CJK SC"));
    label.setPointSize(9);
    painter.setFont(label);
    painter.drawText(5, 5 + painter.fontMetrics().ascent(), QString::fromUtf8(board.label));
    QFont name(QString::fromUtf8(board.family));
    name.setPointSize(board.points);
    painter.setFont(name);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(board.name));
    return image;
}

class BoardsWindow : public QWidget {
  public:
    BoardsWindow() {
        for (const Board& board : kBoards)
            images_.push_back(DrawBoard(board));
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
    for (const Board& board : kBoards)
        QFontDatabase::addApplicationFont(fonts.filePath(QString::fromUtf8(board.face)));
    BoardsWindow window;
    window.setWindowTitle("boards");
    window.setObjectName("boards");
    window.setFixedSize(415, 556);
    ReportFirstFrame(&application, "boards", QApplication::arguments());
    window.show();
    return QApplication::exec();
}
