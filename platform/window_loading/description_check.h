#pragma once

#include <string>

struct WindowDescription;

// What makes a window description unbuildable, in words, or an empty text when it is
// sound: two controls with one name or one number, a file dialog shown or in the focus
// order, a parent panel that is not in the table, a parent that is not a panel, a label
// that names a control not in the table, or a binding whose control is missing or cannot
// be clicked. The loader refuses such a description whole rather than build a window
// with a dead button or a control hidden behind its namesake.
std::string DescriptionFault(const WindowDescription& description);
