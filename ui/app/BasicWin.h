#pragma once

class QWidget;

// Makes the active window, if any, paint its pending updates at once.
void RefreshActiveForm();
// Centres the form on the mouse cursor moved by (dx, dy), kept inside the work area of the
// screen under the cursor.
void PlaceNearCursor(QWidget *form, int dx, int dy);
