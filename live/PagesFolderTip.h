#pragma once

#include <QString>

// The line below a write-code picture's tooltip: the folder the next pages go into, or that it is
// gone. Read when the tip shows, since the OK of every dialog moves it.
QString pagesFolderLine();
