#pragma once

class QWidget;

// Shows widget only while cover is hidden: a label that lies whole under a field is seen only
// then, and Qt, which cannot tell that the field covers it, would paint it for nothing.
void showWhileHidden(QWidget *widget, QWidget *cover);
