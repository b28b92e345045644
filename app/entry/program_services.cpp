#include "program_services.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "modal_owner.h"
#include "process_services.h"
#include "program_fonts.h"
#include "toolkit_translations.h"

namespace {

QIcon ApplicationIcon() {
    // Read as PNG by name: a file of unnamed format is shown to every image plugin in
    // turn, which loads the GIF, ICO and JPEG plugins and libjpeg before the first frame.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/glyphora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

void SetUpProgramServices() {
    static bool setUp = false;
    if (!setUp) {
        setUp = true;
        SetUpProgramFonts();
        QApplication::setWindowIcon(ApplicationIcon());
        LoadToolkitTranslations();
    }
    // Made again where it was released since.
    CreateModalOwnerWindow();
    SetDefaultFloatingPointMode();
}
