// Which face draws each character of some character sets on each style's board: the
// board takes its style's family and size exactly as the previews set them, and the
// toolkit's layout names the face of every character.
//   font_coverage_probe SET_NAME=FILE...   (each FILE holds the set's characters, UTF-8)
// prints one line per style, set and face: "<style>\t<set>\t<face>\t<count>", with
// the face empty for characters that no face has.
#include <QApplication>
#include <QFile>
#include <QMap>
#include <cstdio>

#include "bundled_fonts.h"
#include "drawing_board.h"
#include "glyph_faces.h"
#include "style_table.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    RegisterBundledFonts();
    QList<std::pair<QString, QString>> sets;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        const qsizetype at = argument.indexOf('=');
        QFile file(argument.mid(at + 1));
        if (at <= 0 || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(argument));
            return 2;
        }
        sets.append(
            {argument.left(at), QString::fromUtf8(file.readAll()).simplified().remove(' ')});
    }
    int number = 0;
    for (const SignatureStyle& style : kStyleTable) {
        ++number;
        DrawingBoard board(nullptr, 180, 100, 0xFFFFFF, 0x000000);
        board.SetFontFamily(Text::FromUtf8(style.faces.family));
        board.SetFontSize(style.size);
        board.SetFontBold(false);
        for (const auto& [name, characters] : sets) {
            QMap<QString, int> counts;
            for (const QString& face : FacesOfCharacters(board.CurrentFont(), characters))
                ++counts[face];
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                std::printf("%d\t%s\t%s\t%d\n", number, qPrintable(name), qPrintable(it.key()),
                            it.value());
        }
    }
    return 0;
}
