// Writes a signature's file to standard output, so that tests can compare what separate
// runs of the program make of one design:
//   signature_files_probe STYLE NAME svg|png
#include <QFile>
#include <QGuiApplication>

#include "program_fonts.h"
#include "signature_design.h"
#include "signature_drawing.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) return 2;
    SetUpProgramFonts();
    const SignatureDrawing drawing(DefaultDesign(arguments[1].toULongLong(), arguments[2]));
    const QByteArray bytes = arguments[3] == "svg" ? drawing.Svg() : drawing.Png();
    QFile out;
    if (bytes.isEmpty() || !out.open(stdout, QIODevice::WriteOnly)) return 1;
    return out.write(bytes) == bytes.size() ? 0 : 1;
}
