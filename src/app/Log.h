#pragma once

#include <QLoggingCategory>

// The log of start-up, the menus and the commands from other starts:
// QT_LOGGING_RULES="vantelo.app.info=false" quietens it.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
