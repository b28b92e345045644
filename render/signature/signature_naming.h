#pragma once

#include <QString>

#include "signature_design.h"

// What a signature and its practice sheet are called where a user reads them apart: the
// name and the style, "苏墨 草书签", or what is made of them, "苏墨 练习帖". Two styles of
// one label are told apart by their face: "Dadaz 英文签（Dancing Script）". The name is
// as typed, whitespace made single spaces; see DocumentTitle for use inside a file.
QString StyleLabel(std::size_t style);
// The style's label, the family chosen in its place, or 手写 for a drawn signature.
QString DesignLabel(const SignatureDesign& design);
QString SignatureTitle(const SignatureDesign& design);
QString PracticeSheetTitle(const SignatureDesign& design);
