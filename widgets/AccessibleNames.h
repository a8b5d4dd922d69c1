#pragma once

class QWidget;

// Gives every control of a window without a caption an accessible name, its tooltip or else its
// object name, so screen readers and automation find it. A name set on purpose is kept.
void nameControlsForAccessibility(QWidget *window);
