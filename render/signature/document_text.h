#pragma once

#include <QString>

// Names go into files as text: an SVG's title, a PDF's title, a file's name. A user can
// type anything, so what goes in is cleaned first.

// `text` without what XML 1.0 cannot hold at all (control characters other than tab, line
// feed and return; lone surrogates; U+FFFE and U+FFFF), with whitespace runs made one
// space and cut to at most `most` UTF-16 units at a character's boundary.
QString DocumentTitle(const QString& text, qsizetype most = 200);

// `text` escaped for an XML element's content or an attribute in double quotes.
QString XmlEscaped(const QString& text);
