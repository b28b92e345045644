#include "font_record.h"

#include "stand_in_fonts.h"

#include <QStringList>
#include <cmath>
#include <limits>

Text FamilyToStore(const Text& family) {
    if (family.IsEmpty() || family.Length() >= 32) return Text::FromUtf8("宋体");
    return family;
}

int EmHeightInPixels(std::int32_t points, double dotsPerInch) {
    const double pixels = std::round(double(points) * dotsPerInch / 72.0);
    // The negated test also catches NaN, which compares false, and clamps anything too large: 2e9
    // points at 96 dpi gives about 2.67e9 pixels, above int's maximum, while 12 points gives 16.
    if (!(pixels < double(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return pixels < 0 ? 0 : int(pixels);
}

FontRecord RecordFromDefaultFont(const QFont& defaultFont, double dotsPerInch) {
    FontRecord record;
    record.stored = true;
    record.family = Text::FromQString(defaultFont.family());
    if (defaultFont.pointSize() > 0) {
        record.size = defaultFont.pointSize();
    } else if (defaultFont.pixelSize() > 0 && dotsPerInch > 0) {
        // Converts pixels back to points, so 16 pixels at 96 dpi gives 12; with neither size
        // known, size stays 0.
        record.size = int(std::lround(defaultFont.pixelSize() * 72.0 / dotsPerInch));
    }
    record.bold = defaultFont.weight() >= QFont::Bold;
    return record;
}

QFont RealiseFont(const FontRecord& record, const QFont& defaultFont, double dotsPerInch) {
    // A record never set draws exactly as the default font.
    if (!record.stored) return defaultFont;
    QFont font(defaultFont);
    font.setFamilies(FamilyWithStandIns(record.family.ToQString()));
    const int pixels =
        record.pixels > 0 ? record.pixels : EmHeightInPixels(record.size, dotsPerInch);
    // At 0 pixels the default font's own height is kept.
    if (pixels > 0) font.setPixelSize(pixels);
    font.setHintingPreference(pixels >= kUnhintedFromPixels ? QFont::PreferNoHinting
                                                            : kSmallTextHinting);
    font.setWeight(record.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStretch(record.stretch > 0 && record.stretch < 100 ? record.stretch
                                                               : int(QFont::AnyStretch));
    return font;
}
