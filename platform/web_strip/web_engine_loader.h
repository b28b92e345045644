#pragma once

#include <QString>
#include <QWidget>

// Makes the engine's view of a page, loading the web engine's module on first use. Null
// where the module is missing or cannot be loaded; the caller then keeps its white strip.
QWidget* CreateWebEngineView(QWidget* parent, const QString& address);

// Settings the embedded web engine needs before the application object exists: no
// sandbox when running as the superuser. The page is drawn in software (see the web
// engine module), so no GPU is needed.
void PrepareWebEngine();
