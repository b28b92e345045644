/*
 * Builds the settings for three save dialogs, one each for a signature, a practice sheet and a
 * seal. Each is kept as a FileDialogControl for the life of the owning object. The signature and
 * seal dialogs share a filter string made from the signature type table and differ only in their
 * titles.
 */
#include "signature_save_dialogs.h"

#include <string>

#include "practice_sheet_use.h"
#include "signature_file_types.h"

namespace {

// "PNG 图片(*.png)|*.png|…" from the table of types, in its order.
const char* SignatureFilter() {
    // The string is built once and kept static, so the pointer from c_str stays valid; a type with
    // label "L" and suffix "png" adds "L(*.png)|*.png".
    static const std::string filter = [] {
        std::string joined;
        for (const SignatureFileType& type : kSignatureFileTypes) {
            if (!joined.empty()) joined += '|';
            joined += std::string(type.label) + "(*." + type.suffix + ")|*." + type.suffix;
        }
        return joined;
    }();
    return filter.c_str();
}

FileDialogSettings SignatureDialogSettings(const char* title = "另存签名") {
    return {
        .kind = FileDialogKind::Save,
        .title = title,
        .filter = SignatureFilter(),
        .initialFilter = 0,
        .initialFolder = "",
        .defaultExtension = kSignatureFileTypes.front().suffix,
        .promptOverwrite = true,
        .pathMustExist = true,
        .extensionNamesType = true,
    };
}

const FileDialogSettings kSheetDialog = {
    .kind = FileDialogKind::Save,
    .title = kPracticeSheetSaveTitle,
    .filter = "PDF 文档(*.pdf)|*.pdf",
    .initialFilter = 0,
    .initialFolder = "",
    .defaultExtension = "pdf",
    .promptOverwrite = true,
    .pathMustExist = true,
    .extensionNamesType = true,
};

}  // namespace

SignatureSaveDialogs::SignatureSaveDialogs(QObject* keeper)
    : QObject(keeper),
      signature_(nullptr, SignatureDialogSettings()),
      sheet_(nullptr, kSheetDialog),
      seal_(nullptr, SignatureDialogSettings("另存印章")) {}
