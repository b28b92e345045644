/*
 * Checks a window description in four passes and returns the first fault in words, or an empty
 * string. The first pass records every control's name and kind. It rejects missing names,
 * duplicate names or numbers, and file dialogs that are visible or take the tab. The later passes
 * check parent panels, label targets and bindings against those names, so the order of the rows
 * does not matter.
 */
#include "description_check.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "window_description.h"

namespace {

bool Clickable(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::CheckBox;
}

// Quotes the name, with a null name treated as empty: Named("label", "ok") gives label "ok".
std::string Named(std::string_view what, const char* name) {
    return std::string(what) + " \"" + (name != nullptr ? name : "") + "\"";
}

}  // namespace

std::string DescriptionFault(const WindowDescription& description) {
    // The keys view the rows' own name strings, which stay alive for the whole call.
    std::unordered_map<std::string_view, ControlKind> kinds;
    std::unordered_set<std::uint32_t> numbers;
    for (const ControlRow& row : description.controls) {
        if (row.name == nullptr || *row.name == '\0') return "a control without a name";
        // A duplicate name stops the check at once, so each key keeps its first row's kind.
        if (!kinds.emplace(row.name, row.kind).second) return Named("two controls named", row.name);
        if (!numbers.insert(row.number).second)
            return Named("two controls numbered alike, the second", row.name);
        if (row.kind == ControlKind::FileDialog && (row.visible || row.tab))
            return Named("a file dialog cannot be shown or take the focus:", row.name);
    }
    for (const ControlRow& row : description.controls) {
        if (row.look.parent == nullptr) continue;
        const auto parent = kinds.find(row.look.parent);
        // For example, parent "p" of row "b" gives: unknown parent panel "p" of "b".
        if (parent == kinds.end())
            return Named("unknown parent panel", row.look.parent) + Named(" of", row.name);
        if (parent->second != ControlKind::PictureBox)
            return Named("parent", row.look.parent) + Named(" of", row.name) + " is not a panel";
    }
    for (const ControlRow& row : description.controls) {
        if (row.look.names == nullptr) continue;
        if (row.kind != ControlKind::Label && row.kind != ControlKind::TransparentLabel)
            return Named("a control that is not a label names another:", row.name);
        if (!kinds.contains(row.look.names))
            return Named("label", row.name) + Named(" names an unknown control", row.look.names);
    }
    // Only buttons and check boxes may be bound, and each binding needs both a control and a
    // clicked handler.
    for (const EventBinding& binding : description.bindings) {
        if (binding.control == nullptr) return "a binding without a control";
        const auto control = kinds.find(binding.control);
        if (control == kinds.end()) return Named("binding to an unknown control", binding.control);
        if (!Clickable(control->second))
            return Named("binding to a control that cannot be clicked", binding.control);
        if (binding.clicked == nullptr) return Named("binding without a handler", binding.control);
    }
    return {};
}
