#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ExplanationLine;
class QWidget;

// One thing a mouse move over a control does to the frames and hover twins.
struct HoverStep {
    enum class Kind { Show, Hide, ShowFrameAtLeft, ShowFrameAtTop };
    Kind kind;
    QWidget *target;
    int twips = 0; // the frame's one free edge
};

// What a mouse move over one control does: its steps in order, then the explanation text.
struct HoverRow {
    QWidget *control;
    QList<HoverStep> steps;
    std::optional<QString> text; // none: the explanation stays as it is
};

// Every control of the main window that reacts to the mouse, the window itself included, each
// found by its object name.
QList<HoverRow> hoverTable(QWidget &window);

void runHoverRow(const HoverRow &row, ExplanationLine *explanation);

// Every explanation the rows can show.
QStringList explanationTexts(const QList<HoverRow> &rows);
