#pragma once

// Gives the toolkit's own windows (the save dialog, its questions and warnings) the
// program's language, Simplified Chinese, whatever the user's locale: every text of the
// program itself is Chinese. Call it once the application object exists and before the
// first window. False when the toolkit's Chinese texts are not installed; its windows
// then stay in English.
bool LoadToolkitTranslations();
