// The floor of start-up: a bare Qt Widgets program that shows one empty window of the
// main window's size and quits after its first frame, printing the steady clock then.
// With --text the window shows one label with a Chinese and a Latin name in the
// default font: what any window pays for its first line of such text.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.setObjectName("bare");
    window.setFixedSize(415, 556);
    if (QApplication::arguments().contains("--text")) {
        auto* label = new QLabel(QStringLiteral("苏墨 Dadaz"), &window);
        label->move(8, 8);
    }
    ReportFirstFrame(&application, "bare", QApplication::arguments());
    window.show();
    return QApplication::exec();
}
