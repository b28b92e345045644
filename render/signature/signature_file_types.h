#pragma once

#include <QByteArray>
#include <QStringView>
#include <array>

#include "signature_drawing.h"

// A type of file a signature is saved as: its extension, its name in the save dialog's
// list, and the writer of its bytes.
struct SignatureFileType {
    const char* suffix;
    const char* label;
    QByteArray (SignatureDrawing::*write)() const;
};

// In the order of the save dialog's list; the first is the type of a name without one of
// these extensions.
inline constexpr std::array<SignatureFileType, 3> kSignatureFileTypes = {{
    {"png", "PNG 图片", &SignatureDrawing::Png},
    {"svg", "SVG 图片", &SignatureDrawing::Svg},
    {"pdf", "PDF 文档", &SignatureDrawing::Pdf},
}};

// The type whose extension is `suffix` (compared without case), else the first.
const SignatureFileType& SignatureFileTypeFor(QStringView suffix);
