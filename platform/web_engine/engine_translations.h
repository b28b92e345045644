#pragma once

// Gives the engine's own texts (the page's menu: 后退, 前进, 重新加载 …) the program's
// language, Simplified Chinese, as the program does for the toolkit's windows. Called
// when the engine is loaded, so that a run without the strip never reads them. False
// when the engine's Chinese texts are not installed; its menu then stays in English.
bool LoadEngineTranslations();
