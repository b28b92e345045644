// Any name through the writers of a signature's files and of its practice sheet, each
// file read back by a parser of its own: QImageReader for the PNG, QSvgRenderer for the
// SVG, Poppler for the PDFs. A file that its reader refuses is a failure; so is one made
// for a name that gives no picture, or none made for one that does.
// The first byte chooses the style, ground and slant; its high bit reads the rest as
// UTF-16 (lone surrogates included), else as UTF-8.
#include <poppler-qt6.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "practice_sheet.h"
#include "program_fonts.h"
#include "signature_design.h"
#include "signature_drawing.h"
#include "style_table.h"

namespace {

QString NameOf(const QByteArray& bytes, bool utf16) {
    if (!utf16) return QString::fromUtf8(bytes);
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

void PngOpens(const QByteArray& png, QSize size) {
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    if (reader.read().size() != size) std::abort();
}

void PdfOpens(const QByteArray& pdf) {
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document || document->isLocked() || document->numPages() != 1) std::abort();
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page || page->pageSizeF().isEmpty()) std::abort();
    // The title is read as text, whatever the name held.
    (void)document->info(QStringLiteral("Title"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the process ends inside libFuzzer.
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    return SetUpProgramFonts() > 0 ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t choice = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    SignatureDesign design =
        DefaultDesign(choice % kStyleTable.size(), NameOf(rest, choice & 0x80));
    design.ground = (choice & 0x40) ? SignatureGround::White : SignatureGround::Transparent;
    design.slantDegrees = (choice & 0x20) ? kMostSlantDegrees : 0;

    const SignatureDrawing drawing(design);
    if (drawing.IsNull()) {
        if (!drawing.Png().isEmpty() || !drawing.Svg().isEmpty() || !drawing.Pdf().isEmpty())
            std::abort();
    } else {
        PngOpens(drawing.Png(), drawing.PixelSize());
        const QSvgRenderer svg(drawing.Svg());
        if (!svg.isValid() || svg.viewBox().size() != drawing.PixelSize()) std::abort();
        PdfOpens(drawing.Pdf());
    }

    const PracticeSheet sheet(design, PracticeSheetOptions{});
    const QByteArray sheetPdf = PracticeSheetPdf(sheet);
    if (sheet.IsNull() != sheetPdf.isEmpty()) std::abort();
    if (!sheet.IsNull()) PdfOpens(sheetPdf);
    return 0;
}
