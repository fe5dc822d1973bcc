#pragma once

#include <QStringList>

// Every interface text key, in the order they are looked up at start-up.
QStringList interfaceTextKeys();
