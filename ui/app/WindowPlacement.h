#pragma once

class QWidget;
class TZTDBGrid;

// Stores the window's placement, WindowData and WindowTexts under the window's object name
// (at most 6 characters) in the data module's table Wi.
void UlozOkno(QWidget *window);
// Restores the window's placement; when a stored row exists, also fills WindowData and
// WindowTexts and returns true.
bool NacitajOkno(QWidget *window);
// Moves a grid's layout text into a text slot (CR LF as "~") and back.
void SaveGridLayout(TZTDBGrid *grid, int slot);
void LoadGridLayout(TZTDBGrid *grid, int slot, bool apply);
