#pragma once

class QWidget;

// What a screen reader calls the main window's controls: the pictures that act on a click as
// buttons named by what they do, the fields by their captions, and the switches, frame choices,
// browse buttons, list and background colour by what they are. Each control is found by its
// object name.
void describeForScreenReaders(QWidget &window);
