/*
 * Draws the six style previews. OnMainWindowCreated fills previewBoards and the shared font and
 * label lists, which RenderPreviews then reads by the same 1-based index, while the style row
 * comes from StyleOfBoard. Each board is cleared, given its colours and labelled at the top left.
 * It then shows the name, sized by FitNameFont and centred, and the name drawn is recorded for the
 * signature menu.
 */
#include "previews.h"

#include "board_name_font.h"
#include "board_style.h"
#include "centring.h"
#include "control_properties.h"
#include "drawing_board.h"
#include "main_window_refs.h"
#include "shared_lists.h"
#include "shown_name.h"
#include "style_table.h"

namespace {

constexpr std::int32_t kLabelSize = 9;
constexpr std::int32_t kLabelLeft = 5;
constexpr std::int32_t kLabelTop = 5;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// Builds the new list completely before the old one is released.
template <typename Column>
void ReplaceWithCopies(OneBasedList<Text>& list, Column column) {
    OneBasedList<Text> copies;
    for (const SignatureStyle& style : kStyleTable)
        copies.Append(Text::FromUtf8(column(style)));
    list.Swap(copies);
}

// What a screen reader says of the board: its style, and the name it shows now. Only a
// change is passed on, so a preview with the same names announces nothing.
void DescribeBoard(DrawingBoard& board, const Text& label, const Text& name) {
    const QString title = label.ToQString();
    const QString shown = name.ToQString();
    if (board.accessibleName() != title) board.setAccessibleName(title);
    if (board.accessibleDescription() != shown) board.setAccessibleDescription(shown);
}

}  // namespace

void OnMainWindowCreated() {
    for (ControlRef board : kStyleBoards)
        previewBoards.Append(board);
    ReplaceWithCopies(styleFonts, [](const SignatureStyle& style) { return style.faces.family; });
    ReplaceWithCopies(styleLabels, [](const SignatureStyle& style) { return style.label; });
    RenderPreviews();
}

void RenderPreviews() {
    const Text chineseName = ReadControlText(编辑框1);
    const Text latinName = ReadControlText(编辑框2);
    const Text labelFamily = Text::FromUtf8(kLabelFaces.family);
    const std::int32_t count = previewBoards.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        DrawingBoard* board = FindBoard(previewBoards.At(i));
        if (board == nullptr) continue;
        // Clear fills with the old back colour; when the invert option changes that colour,
        // SetBackColour rebuilds the raster in the new one.
        board->Clear();
        if (ReadChecked(选择框1)) {
            board->SetTextColour(kWhite);
            board->SetBackColour(kBlack);
        } else {
            board->SetTextColour(kBlack);
            board->SetBackColour(kWhite);
        }
        // Labels use one family at 9 points, not bold, whatever the style's font.
        board->SetFontFamily(labelFamily);
        board->SetFontSize(kLabelSize);
        board->SetFontBold(false);
        board->WriteAt(kLabelLeft, kLabelTop, styleLabels.At(i));

        board->SetFontFamily(styleFonts.At(i));
        const SignatureStyle& style = kStyleTable[StyleOfBoard(*board)];
        // The style size is set before FitNameFont, which measures from it and only ever keeps,
        // shrinks or condenses it.
        board->SetFontSize(style.size);
        board->SetFontBold(false);
        const bool latin = style.name == NameSource::LatinName;
        const Text& name = latin ? latinName : chineseName;

        FitNameFont(*board, name, latin);
        // Measured in the fitted font: a board 200 wide and a name 95 wide gives x = 52.
        const std::int32_t x = CentredOffset(board->Width(), board->TextWidth(name));
        const std::int32_t y = CentredOffset(board->Height(), board->TextHeight(name));
        board->WriteAt(x, y, name);
        RecordShownName(*board, name);
        DescribeBoard(*board, styleLabels.At(i), name);
    }
}
