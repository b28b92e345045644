/*
 * Finds a file type by its extension, falling back to the first entry, PNG, when none matches, an
 * empty suffix included.
 */
#include "signature_file_types.h"

#include <QString>

const SignatureFileType& SignatureFileTypeFor(QStringView suffix) {
    for (const SignatureFileType& type : kSignatureFileTypes)
        if (suffix.compare(QLatin1String(type.suffix), Qt::CaseInsensitive) == 0) return type;
    return kSignatureFileTypes.front();
}
