#pragma once

#include <QFont>
#include <QStringList>

class QLabel;

// The label's font at the largest size, from its own size down, at which every one of texts
// fits whole on one line of the label's text area. Sizes step by a quarter point.
QFont fittingFont(const QLabel *label, const QStringList &texts);
