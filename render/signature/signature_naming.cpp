/*
 * Builds the labels and titles users read from the style table and a design. A title puts the
 * simplified name before the label, or is the label alone when the name is blank.
 */
#include "signature_naming.h"

#include <algorithm>

#include "style_table.h"

namespace {

QString WithName(const QString& name, const QString& what) {
    // Simplifying trims the ends and turns each run of whitespace into one space, so a name of
    // whitespace alone leaves just `what`.
    const QString shown = name.simplified();
    return shown.isEmpty() ? what : shown + u' ' + what;
}

}  // namespace

QString StyleLabel(std::size_t style) {
    const SignatureStyle& row = kStyleTable[std::min(style, kStyleTable.size() - 1)];
    const QString label = QString::fromUtf8(row.label);
    // This row is counted too, so a label no other row shares gives 1 and is shown bare.
    const auto sameLabel = std::count_if(
        kStyleTable.begin(), kStyleTable.end(),
        [&](const SignatureStyle& other) { return QString::fromUtf8(other.label) == label; });
    if (sameLabel < 2) return label;
    // The face that draws it where the style's own family is missing, as it usually is.
    const char* face = row.faces.standIns[0] != nullptr ? row.faces.standIns[0] : row.faces.family;
    return QStringLiteral("%1（%2）").arg(label, QString::fromUtf8(face));
}

QString DesignLabel(const SignatureDesign& design) {
    // A drawing comes before a chosen family, and a chosen family before the style.
    if (design.drawing) return QStringLiteral("手写");
    if (!design.family.isEmpty()) return design.family;
    return StyleLabel(design.style);
}

QString SignatureTitle(const SignatureDesign& design) {
    return WithName(design.name, DesignLabel(design));
}

QString PracticeSheetTitle(const SignatureDesign& design) {
    return WithName(design.name, QStringLiteral("练习帖"));
}
