#pragma once

#include <QString>
#include <QValidator>

// The texts of a menu are one line each: a scheme line or a line of a page can't hold a break.
// Each run of line breaks becomes one space.
QString joinedLines(QString text);

// Keeps a text box to one line whatever is typed, pasted or dropped into it.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
