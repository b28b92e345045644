#pragma once

class DrawingBoard;
class Text;

// Sizes the board's font for `name`, which the board then draws centred on it. The
// style's size stays where the name's ink fits whole with a few pixels to spare on each
// side; a longer name gets the largest size at which it fits, down to the size of the
// labels. A Latin name (`mayCondense`) still too wide there is drawn condensed, as
// little as it must be, down to half its width; a name that fits nowhere is drawn at the
// smallest size, at its full width, and cut.
void FitNameFont(DrawingBoard& board, const Text& name, bool mayCondense);
