#pragma once
// The main window's first size: without a stored placement it fills most of
// the screen (nine tenths of the available area), so that a wide
// screen shows many columns and the status bar's panels have their room.

class QWidget;

// Whether the settings file holds a size for the window: a number under its
// section's "Width".
bool HasStoredSize(const QWidget& form);

// Resizes the window to nine tenths of its screen's available area when it has
// no stored size; otherwise leaves it as the stored placement made it.
void ApplyFirstSize(QWidget& form);
