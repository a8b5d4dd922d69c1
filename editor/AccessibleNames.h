#pragma once

class QWidget;

// Gives every control of a window an accessible name, its caption or else its tooltip, so
// screen readers and automation find it. A name set on purpose is kept.
void nameControlsForAccessibility(QWidget *window);
