#pragma once

class QApplication;

// The program's one built-in look: the Fusion style with the program's style sheet.
void ApplyProgramStyle(QApplication &app);
